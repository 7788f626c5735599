#pragma once

#include <array>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {

/// Makes file permissions bind this process, even when it runs as root: it can then neither read nor write past a
/// file's mode, nor search a folder that it may not search. Off again, it has all that it was permitted.
inline void heedPermissions(bool isHeeded) {
    constexpr unsigned passedOver = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> sets{};
    syscall(SYS_capget, &header, sets.data());
    sets[0].effective = sets[0].permitted & ~(isHeeded ? passedOver : 0);
    syscall(SYS_capset, &header, sets.data());
}

} // namespace support
