/*
 * Turns named states over shared clips into poses and event messages. Play, CrossFade, Blend and
 * the queued forms set weights, fades and requests; Advance then carries them through the frame:
 * fades, times, crossed events, pose, stops, messages and lastly queued starts. Sample gathers
 * what the enabled states say of each transform and blends it by layer and weight. Requests hold
 * raw pointers to states, with the play number of the run they wait for, so a state must leave the
 * queue before it is freed.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ScratchVector.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// More passes than this in one advance (a tiny looping clip at a huge step) fire no further events.
constexpr int kMaxEventPasses = 1000;

const AnimationEvent*& CurrentEventSlot() {
    static const AnimationEvent* current = nullptr;
    return current;
}

Vec4 ToVec4(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

void Missing(const GameObject& owner, std::string_view name) {
    Log::Warning("Animation: no state named " + std::string(name) + " on " + owner.name, &owner);
}
}  // namespace

std::vector<Animation*>& Animation::Playing() {
    static std::vector<Animation*> players;
    return players;
}

std::uint64_t& Animation::LastSerial() {
    static std::uint64_t serial = 0;
    return serial;
}

// Serials grow with each player made, so no two tie and the binary searches on the playing list
// have one exact place to find.
Animation::Animation() : serial_(++LastSerial()) {}

Animation::~Animation() { StopListing(); }

void Animation::StopListing() {
    std::vector<Animation*>& playing = Playing();
    const auto at = std::lower_bound(playing.begin(), playing.end(), serial_,
                                     [](const Animation* a, std::uint64_t serial) { return a->serial_ < serial; });
    if (at != playing.end() && *at == this) playing.erase(at);
}

const AnimationEvent* Animation::CurrentEvent() { return CurrentEventSlot(); }

// ---- states ----

AnimationState* Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string name) {
    if (!newClip) return nullptr;
    // The old state of this name goes first, so GetState, which answers the first match, has just
    // one to find. States live behind unique_ptr, so the pointer answered survives growth of the
    // vector.
    RemoveClip(name);
    states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(newClip)));
    return states_.back().get();
}

void Animation::Retire(WaitList& list) {
    list.clear();
    if (list.capacity() > 0) spareWaits_.push_back(std::move(list));
}

Animation::WaitList Animation::TakeWaitList() {
    if (spareWaits_.empty()) return {};
    WaitList list = std::move(spareWaits_.back());
    spareWaits_.pop_back();
    return list;
}

// Compacts the queue in place and keeps the order of what stays, which the order of starts depends
// on. With A, B, C queued and B dropped, C moves to index 1, kept ends at 2 and one tail entry is
// erased.
template <class Drop>
void Animation::RemoveRequests(Drop drop) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        if (drop(std::as_const(queue_[i]))) {
            Retire(queue_[i].waitFor);
            continue;
        }
        if (kept != i) queue_[kept] = std::move(queue_[i]);
        ++kept;
    }
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(kept), queue_.end());
}

void Animation::RemoveClip(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) return;
    // Both kinds of raw pointer go before the state does: requests that would start it, then
    // entries in other requests that wait for it. A request whose list empties this way no longer
    // has a run to wait for.
    RemoveRequests([&](const Request& r) { return r.target == s; });
    for (Request& r : queue_) std::erase_if(r.waitFor, [&](const auto& w) { return w.first == s; });
    std::erase_if(states_, [&](const auto& p) { return p.get() == s; });
}

void Animation::RemoveClip(const AnimationClip& removed) {
    // Names are copied because each removal changes states_ and frees the state that holds the
    // name. The clip is not read after this loop, as dropping its last state may free it.
    std::vector<std::string> names;
    for (const auto& s : states_)
        if (s->clip().get() == &removed) names.push_back(s->name());
    for (const std::string& n : names) RemoveClip(n);
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s ? s->clip() : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::EnsureDefaultState() {
    if (!clip) return nullptr;
    if (AnimationState* s = GetState(clip->name); s && s->clip() == clip) return s;
    return AddClip(clip, clip->name);
}

// ---- playing ----

void Animation::StartPlaying(AnimationState& s) {
    // The play number rises just on a start from rest, so a waiting request can tell the run it
    // saw, say 3, from a later run 4 of the same state.
    if (s.enabled) return;
    s.enabled = true;
    ++s.playId_;
}

void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.fading_ = s.stopAfterFade_ = false;
}

void Animation::PlayState(AnimationState& s, PlayMode mode) {
    for (const auto& o : states_)
        if (o.get() != &s && o->enabled && (mode == PlayMode::StopAll || o->layer == s.layer)) StopState(*o);
    StartPlaying(s);
    s.weight = 1;
    s.fading_ = s.stopAfterFade_ = false;
}

void Animation::CrossFadeState(AnimationState& s, float fadeLength, PlayMode mode) {
    if (fadeLength <= 0) {
        PlayState(s, mode);
        return;
    }
    if (!s.enabled) s.weight = 0;
    StartPlaying(s);
    s.fading_ = true;
    s.stopAfterFade_ = false;
    s.fadeFrom_ = s.weight;
    s.fadeTo_ = 1;
    s.fadeLength_ = fadeLength;
    s.fadeElapsed_ = 0;
    for (const auto& o : states_) {
        if (o.get() == &s || !o->enabled || (mode == PlayMode::StopSameLayer && o->layer != s.layer)) continue;
        // This overrides a fade the state was already in. From weight 0.6 with a fade of 0.3 s it
        // stands at 0.3 after 0.15 s, and Advance stops it when the fade is done.
        o->fading_ = o->stopAfterFade_ = true;
        o->fadeFrom_ = o->weight;
        o->fadeTo_ = 0;
        o->fadeLength_ = fadeLength;
        o->fadeElapsed_ = 0;
    }
}

void Animation::DropRequests(int layer, PlayMode mode) {
    RemoveRequests([&](const Request& r) { return mode == PlayMode::StopAll || r.layer == layer; });
}

bool Animation::Play(PlayMode mode) {
    AnimationState* s = EnsureDefaultState();
    if (!s) return false;
    // Requests are dropped here and not in PlayState, because StartReadyRequests also reaches
    // PlayState through CrossFadeState and must leave the later requests of the layer waiting.
    DropRequests(s->layer, mode);
    PlayState(*s, mode);
    return true;
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = GetState(name);
    if (!s) {
        Missing(gameObject(), name);
        return false;
    }
    DropRequests(s->layer, mode);
    PlayState(*s, mode);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* s = GetState(name);
    if (!s) return Missing(gameObject(), name);
    DropRequests(s->layer, mode);
    CrossFadeState(*s, fadeLength, mode);
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* s = GetState(name);
    if (!s) return Missing(gameObject(), name);
    if (!s->enabled) s->weight = 0;
    StartPlaying(*s);
    // Cancels the stop a former cross-fade may have left pending. A blend to weight 0 thus leaves
    // the state enabled, and requests behind it keep waiting.
    s->stopAfterFade_ = false;
    if (fadeLength <= 0) {
        s->weight = targetWeight;
        s->fading_ = false;
        return;
    }
    s->fading_ = true;
    s->fadeFrom_ = s->weight;
    s->fadeTo_ = targetWeight;
    s->fadeLength_ = fadeLength;
    s->fadeElapsed_ = 0;
}

AnimationState* Animation::PlayQueued(std::string_view name) { return Enqueue(name, 0.0f); }

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength) {
    return Enqueue(name, std::max(0.0f, fadeLength));
}

AnimationState* Animation::Enqueue(std::string_view name, float fadeLength) {
    AnimationState* s = GetState(name);
    if (!s) {
        Missing(gameObject(), name);
        return nullptr;
    }
    Request r{s, fadeLength, s->layer, TakeWaitList()};
    // The target itself is among these if it is playing, so queueing a running state plays it
    // again once the current run ends.
    for (const auto& o : states_)
        if (o->enabled && o->layer == r.layer) r.waitFor.emplace_back(o.get(), o->playId_);
    // An empty wait list is not enough to start at once: an earlier request of the layer may still
    // be queued, and this one must not overtake it.
    const bool behindOthers =
        std::any_of(queue_.begin(), queue_.end(), [&](const Request& q) { return q.layer == r.layer; });
    if (!behindOthers && r.waitFor.empty()) {
        Retire(r.waitFor);
        CrossFadeState(*s, fadeLength, PlayMode::StopSameLayer);
        return s;
    }
    queue_.push_back(std::move(r));
    return s;
}

void Animation::StartReadyRequests() {
    // Each pass starts at most one request and then searches afresh, as the erase invalidates the
    // iterators. A request that is not the first of its layer is held back even with nothing left
    // to wait for.
    for (;;) {
        auto ready = queue_.end();
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            const bool first = std::none_of(queue_.begin(), it, [&](const Request& q) { return q.layer == it->layer; });
            // A run is over when the state is off or its play number has moved on, which catches a
            // state stopped and started again between two checks.
            const bool done = std::all_of(it->waitFor.begin(), it->waitFor.end(), [](const auto& w) {
                return !w.first->enabled || w.first->playId_ != w.second;
            });
            if (first && done) {
                ready = it;
                break;
            }
        }
        if (ready == queue_.end()) return;
        Request r = std::move(*ready);
        queue_.erase(ready);
        Retire(r.waitFor);
        CrossFadeState(*r.target, r.fadeLength, PlayMode::StopSameLayer);
        // The play number is read after the start, which may have raised it. With A playing and B
        // and C queued, both wait for A; when A stops, B starts and C gains B's run to wait for.
        for (Request& q : queue_)
            if (q.layer == r.layer) q.waitFor.emplace_back(r.target, r.target->playId_);
    }
}

void Animation::Stop() {
    for (const auto& s : states_) StopState(*s);
    RemoveRequests([](const Request&) { return true; });
}

void Animation::Stop(std::string_view name) {
    // Requests stay queued, unlike in Stop() without a name, so one that waited for this state can
    // start on the next Advance.
    if (AnimationState* s = GetState(name)) StopState(*s);
}

void Animation::Rewind() {
    for (const auto& s : states_) s->time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::OnEnable() {
    std::vector<Animation*>& playing = Playing();
    const auto at = std::lower_bound(playing.begin(), playing.end(), serial_,
                                     [](const Animation* a, std::uint64_t serial) { return a->serial_ < serial; });
    if (at == playing.end() || *at != this) playing.insert(at, this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() { StopListing(); }

// ---- the frame ----

void Animation::CollectEvents(const AnimationState& s, double from, double to, bool reachedEnd) {
    const auto& events = s.clip()->events();
    if (events.empty()) return;
    // Events lying from clip time a (inclusive) towards b (exclusive, or inclusive with closedEnd), in
    // the order they are passed.
    auto sweep = [&](double a, double b, bool closedEnd) {
        // Half-open ranges let neighbouring steps meet without firing a shared boundary twice.
        // Firing order follows the clip's list, so that list must run by ascending time.
        if (a <= b) {
            for (const AnimationEvent& e : events)
                if (e.time >= a && (e.time < b || (closedEnd && e.time == b))) firing_.push_back({s.clip(), e});
        } else {
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (it->time <= a && (it->time > b || (closedEnd && it->time == b))) firing_.push_back({s.clip(), *it});
        }
    };
    const double len = s.length();
    const WrapMode mode = s.EffectiveWrapMode();
    if (mode != WrapMode::Loop && mode != WrapMode::PingPong) {
        // A clamp-forever time runs on past the end: from 1.2 to 1.3 in a clip of length 1, both
        // clamp to 1 and nothing fires. With reachedEnd even an empty range is swept, for events
        // exactly at the end.
        const double a = std::clamp(from, 0.0, len), b = std::clamp(to, 0.0, len);
        if (a != b || reachedEnd) sweep(a, b, reachedEnd);
        return;
    }
    if (len <= 0 || from == to) return;
    const bool pingPong = mode == WrapMode::PingPong;
    // Position within pass k of an offset into that pass: odd ping-pong passes run backwards.
    auto place = [&](long long k, double x) { return pingPong && (k % 2 != 0) ? len - x : x; };
    int passes = 0;
    if (to > from) {
        // The span is cut at multiples of len. From 1.5 to 4.5 with len 2 gives 1.5 to 2, 0 to 2
        // and 0 to 0.5; in ping-pong the middle pass is swept from 2 down to 0.
        long long k = static_cast<long long>(std::floor(from / len));
        for (double a = from; a < to && passes++ < kMaxEventPasses; ++k) {
            const double b = std::min(to, static_cast<double>(k + 1) * len);
            sweep(place(k, a - k * len), place(k, b - k * len), false);
            a = b;
        }
    } else {
        // Going back from a boundary enters the earlier pass: from 2 with len 2, ceil(1) - 1 is
        // pass 0, where floor would give 1.
        long long k = static_cast<long long>(std::ceil(from / len)) - 1;
        for (double a = from; a > to && passes++ < kMaxEventPasses; --k) {
            const double b = std::max(to, static_cast<double>(k) * len);
            sweep(place(k, a - k * len), place(k, b - k * len), false);
            a = b;
        }
    }
}

void Animation::Advance(float deltaTime, bool applyPose) {
    // A player with nothing playing and nothing waiting has nothing to fade, move, sample or start; most
    // players in a scene stand so until a trigger plays them.
    if (queue_.empty() && std::none_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; }))
        return;
    // Lent lists: a message sent below may advance another player, or this one.
    ScratchVector<AnimationState*> endingList;
    // States are noted here and stopped after Sample, so their last pose still shows. One noted
    // twice, for its fade and its end, is stopped twice without further effect.
    std::vector<AnimationState*>& ending = *endingList;
    for (const auto& p : states_) {
        AnimationState& s = *p;
        if (!s.enabled || !s.fading_) continue;
        s.fadeElapsed_ += deltaTime;
        const float f = s.fadeLength_ > 0 ? std::min(1.0f, s.fadeElapsed_ / s.fadeLength_) : 1.0f;
        s.weight = s.fadeFrom_ + (s.fadeTo_ - s.fadeFrom_) * f;
        if (f >= 1.0f) {
            s.fading_ = false;
            if (s.stopAfterFade_) ending.push_back(&s);
        }
    }
    for (const auto& p : states_) {
        AnimationState& s = *p;
        if (!s.enabled) continue;
        const double from = s.time;
        s.time += static_cast<double>(deltaTime) * s.speed;
        const double len = s.length();
        const WrapMode mode = s.EffectiveWrapMode();
        bool reached = false;
        if (mode == WrapMode::Once) {
            if (s.speed > 0 && s.time >= len) {
                s.time = len;
                reached = true;
            } else if (s.speed < 0 && s.time <= 0) {
                s.time = 0;
                reached = true;
            }
        } else if (mode == WrapMode::ClampForever) {
            // Time is not held at the end here, so the test on from makes this true just on the
            // step that crosses: 0.9 to 1.1 in a clip of length 1, but not 1.1 to 1.3.
            reached = (from < len && s.time >= len) || (from > 0 && s.time <= 0);
        }
        CollectEvents(s, from, s.time, reached);
        if (reached && mode == WrapMode::Once) ending.push_back(&s);
    }
    if (applyPose) Sample();
    for (AnimationState* s : ending) StopState(*s);

    if (!firing_.empty()) {
        ScratchVector<Firing> batchList;
        std::vector<Firing>& batch = *batchList;
        // The batch is taken out before any message goes, so a receiver that advances this player
        // again collects into a separate list and does not disturb this loop.
        batch.swap(firing_);
        GameObject& owner = gameObject();
        for (const Firing& f : batch) {
            if (destroyed() || owner.destroyed()) break;
            const AnimationEvent* outer = CurrentEventSlot();
            CurrentEventSlot() = &f.event;
            owner.SendMessage(f.event.functionName, SendMessageOptions::DontRequireReceiver);
            CurrentEventSlot() = outer;
        }
    }
    // Runs last, so a Play or CrossFade made by a receiver has already dropped the requests it
    // replaces.
    StartReadyRequests();
}

void Animation::Sample() {
    scratch_.clear();
    for (const auto& p : states_) {
        AnimationState& s = *p;
        if (!s.enabled || s.weight <= 0) continue;
        const float t = s.ClipTime();
        const std::vector<AnimationClip::Track>& tracks = s.clip()->tracks();
        if (s.memos_.size() < tracks.size()) s.memos_.resize(tracks.size());
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const AnimationClip::Track& track = tracks[i];
            Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
            if (!target) continue;
            AnimationClip::TrackMemo* memo = &s.memos_[i];
            if (track.HasPosition())
                scratch_.push_back(
                    {target, 0, s.layer, s.weight, Vec4(track.Position(t, target->localPosition(), memo), 0)});
            if (track.HasRotation())
                scratch_.push_back({target, 1, s.layer, s.weight, ToVec4(track.Rotation(t, target->localRotation(), memo))});
            if (track.HasScale())
                scratch_.push_back({target, 2, s.layer, s.weight, Vec4(track.Scale(t, target->localScale(), memo), 0)});
        }
    }
    // A stable insertion sort: the lists are short, and std::stable_sort would allocate every frame.
    const auto before = [](const Contribution& a, const Contribution& b) {
        // std::less gives unrelated pointers a total order, which < does not promise. Equal target
        // and channel end up adjacent, highest layer first, as the loops below need.
        if (a.target != b.target) return std::less<Transform*>()(a.target, b.target);
        if (a.channel != b.channel) return a.channel < b.channel;
        return a.layer > b.layer;
    };
    for (std::size_t i = 1; i < scratch_.size(); ++i)
        for (std::size_t j = i; j > 0 && before(scratch_[j], scratch_[j - 1]); --j) std::swap(scratch_[j], scratch_[j - 1]);
    for (std::size_t i = 0; i < scratch_.size();) {
        std::size_t end = i;
        while (end < scratch_.size() && scratch_[end].target == scratch_[i].target &&
               scratch_[end].channel == scratch_[i].channel)
            ++end;
        Transform& t = *scratch_[i].target;
        const int channel = scratch_[i].channel;
        const Vec4 reference = scratch_[i].value;
        // Quaternions q and -q are the same rotation; sum them on one side so they do not cancel.
        auto aligned = [&](Vec4 v) { return channel == 1 && glm::dot(v, reference) < 0 ? -v : v; };
        Vec4 sum(0.0f);
        // The share not yet claimed by a higher layer. Say layer 1 weighs 0.6 and layer 0 has
        // weights 0.5 and 1.5: layer 1 leaves 0.4, then scale is 0.4 / 2 = 0.2, so the two count
        // 0.1 and 0.3 and nothing remains.
        float remaining = 1.0f;
        for (std::size_t k = i; k < end && remaining > 0;) {
            std::size_t layerEnd = k;
            float layerWeight = 0;
            while (layerEnd < end && scratch_[layerEnd].layer == scratch_[k].layer)
                layerWeight += scratch_[layerEnd++].weight;
            const float scale = remaining / std::max(1.0f, layerWeight);
            for (std::size_t c = k; c < layerEnd; ++c) sum += aligned(scratch_[c].value) * (scratch_[c].weight * scale);
            remaining *= 1.0f - std::min(1.0f, layerWeight);
            k = layerEnd;
        }
        if (channel == 0) {
            t.SetLocalPosition(Vec3(sum) + t.localPosition() * remaining);
        } else if (channel == 2) {
            t.SetLocalScale(Vec3(sum) + t.localScale() * remaining);
        } else {
            sum += aligned(ToVec4(t.localRotation())) * remaining;
            const Quat q(sum.w, sum.x, sum.y, sum.z);
            // A sum of almost zero length stands for no rotation, so the old one is kept.
            if (glm::length(q) > 1e-6f) t.SetLocalRotation(q);
        }
        i = end;
    }
}

}  // namespace engine
