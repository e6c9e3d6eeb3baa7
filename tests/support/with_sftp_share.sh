#!/usr/bin/env bash
# Runs a command beside a network share of this machine's own, reached as the
# desktop reaches one: an SSH server on 127.0.0.1 with a host key and a user
# key made here, an ssh-agent holding the user key, and GVfs (its daemon and
# its FUSE bridge) on a session bus of its own that knows the agent. All of
# it lives in a mount namespace of its own, with /run and the home directory
# of its own, and all of it is removed at the end.
# Usage: with_sftp_share.sh COMMAND...
# The command gets ORVANTO_TEST_SFTP_URI (sftp://user@127.0.0.1:port/ plus
# the share's directory; 127.0.0.2 to 127.0.0.11 reach the same server), ORVANTO_TEST_SHARE
# (that directory on the disk),
# ORVANTO_TEST_SSHD_PID, ORVANTO_TEST_SFTP_PASSWORD (the user's password on
# 127.0.0.13, which takes no key), and the bus in DBUS_SESSION_BUS_ADDRESS.
# Exits 77 (skipped) with the reason when this machine cannot give a share.
set -euo pipefail

skip() { echo "with_sftp_share: skipped: $*" >&2; exit 77; }

case ${ORVANTO_SFTP_STAGE:-outside} in
outside)
    [[ $(id -u) -eq 0 ]] || skip "the SSH server's privilege separation needs root"
    for tool in /usr/sbin/sshd ssh ssh-keygen ssh-agent ssh-add dbus-run-session \
        dbus-update-activation-environment /usr/libexec/gvfsd /usr/libexec/gvfsd-sftp \
        /usr/libexec/gvfsd-fuse gio unshare; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [[ -c /dev/fuse ]] || skip "no /dev/fuse"
    unshare --mount --propagation private true 2>/dev/null || skip "no mount namespace is allowed here"
    ORVANTO_SFTP_STAGE=namespace exec unshare --mount --propagation private "$0" "$@"
    ;;
namespace)
    work=$(mktemp -d /tmp/orvanto-sftp.XXXXXX)
    # /run of our own (the SSH server's /run/sshd among it), and a home of
    # our own, so that nothing the session writes reaches the machine's.
    mkdir -m 700 "$work/home" "$work/runtime"
    home=$(getent passwd "$(id -un)" | cut -d: -f6)
    if ! mount -t tmpfs -o mode=755 orvanto-run /run || ! mount --bind "$work/home" "$home"; then
        rm -rf "$work"
        skip "no mounts are allowed in the mount namespace"
    fi
    # Host names come from a hosts file of our own and nothing else, so that
    # a name it lacks is unknown at once, whatever DNS this machine has.
    printf '127.0.0.1 localhost\n' >"$work/hosts"
    printf 'passwd: files\ngroup: files\nshadow: files\nhosts: files\n' >"$work/nsswitch.conf"
    if ! mount --bind "$work/hosts" /etc/hosts || ! mount --bind "$work/nsswitch.conf" /etc/nsswitch.conf; then
        umount "$home" 2>/dev/null || true
        rm -rf "$work"
        skip "no mounts are allowed in the mount namespace"
    fi
    # The user's password, for the server's address that takes passwords
    # only, is one made here: the shadow file of the namespace says so.
    password=orvanto-$(od -An -N8 -tx8 /dev/urandom | tr -d ' ')
    hash=$(openssl passwd -6 "$password")
    awk -F: -v OFS=: -v user="$(id -un)" -v hash="$hash" '$1 == user { $2 = hash } { print }' \
        /etc/shadow >"$work/shadow"
    chmod 600 "$work/shadow"
    if ! mount --bind "$work/shadow" /etc/shadow; then
        umount "$home" 2>/dev/null || true
        rm -rf "$work"
        skip "no mounts are allowed in the mount namespace"
    fi
    export ORVANTO_TEST_SFTP_PASSWORD=$password
    mkdir -m 755 /run/sshd
    export HOME=$home XDG_RUNTIME_DIR=$work/runtime
    export ORVANTO_SFTP_WORK=$work
    status=0
    ORVANTO_SFTP_STAGE=bus dbus-run-session -- "$0" "$@" || status=$?
    umount "$home" 2>/dev/null || true
    umount -l /run 2>/dev/null || true
    rm -rf "$work"
    exit $status
    ;;
esac

work=$ORVANTO_SFTP_WORK
pids=()
cleanup() {
    gio mount --unmount "${ORVANTO_TEST_SFTP_URI:-sftp://none/}" >/dev/null 2>&1 || true
    fusermount3 -u -z "$XDG_RUNTIME_DIR/gvfs" 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/user_key"
cp "$work/user_key.pub" "$work/authorized_keys"
mkdir -p "$work/share"

# A free port on the loopback address, asked of the kernel.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# The server answers on 127.0.0.1 to 127.0.0.12: a test that mounts the share
# again takes another address, for GVfs's file bridge answers a mount ended
# and made again under the same name with input/output errors. On 127.0.0.13
# it takes the user's password only, no key.
{
    for n in $(seq 13); do echo "ListenAddress 127.0.0.$n:$port"; done
    cat <<CONFIG
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PidFile none
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
Subsystem sftp internal-sftp
Match LocalAddress 127.0.0.13
    AuthenticationMethods password
    PasswordAuthentication yes
    PermitRootLogin yes
CONFIG
} >"$work/sshd_config"
/usr/sbin/sshd -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd=$!
pids+=("$sshd")

eval "$(ssh-agent -s -a "$work/agent.sock")" >/dev/null
pids+=("$SSH_AGENT_PID")
ssh-add -q "$work/user_key" 2>/dev/null
dbus-update-activation-environment SSH_AUTH_SOCK HOME XDG_RUNTIME_DIR

for _ in $(seq 100); do
    python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && break
    kill -0 "$sshd" 2>/dev/null || { cat "$work/sshd.log" >&2; skip "the SSH server did not start"; }
    sleep 0.1
done

# GVfs's file bridge must be able to mount here (a sandbox may forbid FUSE):
# tried on a host name of the server that no test uses.
probe="sftp://$(id -un)@127.0.0.12:$port/"
gio mount "$probe" </dev/null >/dev/null 2>&1 || skip "GVfs cannot mount the share"
bridged=$(ls "$XDG_RUNTIME_DIR/gvfs" 2>/dev/null || true)
gio mount --unmount "$probe" >/dev/null 2>&1 || true
[[ -n $bridged ]] || skip "GVfs's FUSE bridge cannot mount here"

export ORVANTO_TEST_SFTP_URI="sftp://$(id -un)@127.0.0.1:$port$work/share/"
export ORVANTO_TEST_SHARE="$work/share/"
export ORVANTO_TEST_SSHD_PID=$sshd
"$@"
