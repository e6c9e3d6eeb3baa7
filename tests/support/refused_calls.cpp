#include "tests/support/refused_calls.h"

#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

namespace {

constexpr uint32_t ArgumentLowWord(unsigned argument)
{
    // The arguments are 64 bits wide; the flags lie in the low word, which
    // comes first on a little-endian machine.
    return uint32_t(offsetof(seccomp_data, args) + 8 * argument);
}

void AppendRefusal(std::vector<sock_filter> &program, const RefusedCall &call)
{
    const uint16_t refuse = BPF_RET | BPF_K;
    const uint32_t verdict = SECCOMP_RET_ERRNO | (uint32_t(call.error) & SECCOMP_RET_DATA);
    if (call.flags == 0) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(call.syscall), 0, 1));
        program.push_back(BPF_STMT(refuse, verdict));
        return;
    }
    // Another call skips the four that follow; this one loads its argument
    // and is refused when a flag is set, else the number is loaded again.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(call.syscall), 0, 4));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgumentLowWord(call.argument)));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, call.flags, 0, 1));
    program.push_back(BPF_STMT(refuse, verdict));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, uint32_t(offsetof(seccomp_data, nr))));
}

}  // namespace

bool RefuseCalls(const std::vector<RefusedCall> &calls)
{
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, uint32_t(offsetof(seccomp_data, nr)))};
    for (const RefusedCall &call : calls)
        AppendRefusal(program, call);
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
