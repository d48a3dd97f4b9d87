#pragma once
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace tests {

/// While it lives, file permissions bind this thread (and the processes it forks) as they bind an
/// ordinary user, also when the tests run as root: the capabilities that override them (reading,
/// writing and searching anything, changing the times of files owned by others) are taken out of the
/// effective set and put back afterwards. Without them a file of mode 000 cannot be opened and the write
/// time of another user's file cannot be set.
class FilePermissionsApply {
public:
    FilePermissionsApply() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH) | Bit(CAP_FOWNER));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~FilePermissionsApply() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

    /// The file can no longer be opened by this process (mode 000).
    static bool MakeUnreadable(const std::string& path) { return ::chmod(path.c_str(), 0) == 0; }
    /// Gives the file to another user, so that its write time cannot be set; false where this process may
    /// not give files away (not root).
    static bool GiveAway(const std::string& path) { return ::chown(path.c_str(), 65534, 65534) == 0; }

private:
    static unsigned Bit(int capability) { return 1u << capability; }
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace tests
