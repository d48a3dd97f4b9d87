/*
 * Switches the model between its character variants by turning their objects on and off, and
 * passes the flash overlay to the variant of a given name.
 */
#include "game/presentation/CharacterCustomization.h"

#include "engine/scene/GameObject.h"
#include "game/presentation/CustomizeControl.h"

namespace game {

CharacterCustomization::Result CharacterCustomization::Customize(std::string_view name, int themeIndex) {
    Result result;
    for (const CustomControl& entry : Customs) {
        if (!entry.customSets) continue;
        if (entry.name == name) {
            entry.customSets->gameObject().SetActive(true);
            entry.customSets->ChangeSkin(themeIndex);
            result.isGirl = entry.customSets->isGirl;
            result.body = entry.customSets->body;
        } else {
            entry.customSets->gameObject().SetActive(false);
        }
    }
    // An unknown name leaves every variant hidden and body null. If two entries share the name,
    // both show and the later one fills the result.
    return result;
}

void CharacterCustomization::DoFlash(std::string_view name, int, const std::shared_ptr<engine::Material>& flashMaterial,
                                     bool on) {
    for (const CustomControl& entry : Customs)
        if (entry.customSets && entry.name == name) entry.customSets->Flash(flashMaterial, on);
}

}  // namespace game
