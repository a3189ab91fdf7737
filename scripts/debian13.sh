#!/usr/bin/env bash
# Runs a command inside a Debian 13 root, for testing under today's Wine
# (Debian 13's Wine 10) beside the machine's own (Debian 12's Wine 8):
#   scripts/debian13.sh COMMAND [ARGUMENT...]
#
# The root is made from Debian's packages by mmdebstrap, once per machine,
# outside the checkout, where every clone and CI reuse it (set
# LUMIPANE_DEBIAN13_ROOT to use another). It is made under a temporary name
# and moved into place when complete, so an interrupted run never leaves a
# half-made one to be reused.
#
# The command runs in a private mount namespace: /proc, /sys, /dev, /tmp and
# the checkout (at its own path) are mounted into the root for it alone, and
# vanish with it, so nothing stays mounted after a run. /tmp is shared so
# that X displays and their sockets are seen from both sides. The root's
# Wine prefixes live in its own /root/.cache.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
checkout=$lumipane_root
root=$debian13_root
packages=wine,wine64,wine32:i386,xvfb,x11-utils,imagemagick,xauth,cmake,xdotool,openbox
# Added since the first roots were made; a root without them gets them.
later_packages=(xdotool openbox)

bootstrap() {  # folder
  # The same archive as the machine's own Debian 12 entry.
  local archive
  archive=$(bookworm_archive)
  if ! mmdebstrap --quiet --variant=apt --architectures=amd64,i386 --include="$packages" \
      trixie "$1" ${archive:+"$archive"} >"$1.log" 2>&1; then
    cat "$1.log"
    rm -f "$1.log"
    echo "debian13: mmdebstrap failed"
    return 1
  fi
  rm -f "$1.log"
  [ -x "$1/usr/lib/wine/wine64" ] || { echo "debian13: the root has no wine64"; return 1; }
}

make_root() {
  [ -x "$root/usr/lib/wine/wine64" ] && return
  command -v mmdebstrap >/dev/null || { echo "debian13: no mmdebstrap; run scripts/setup.sh"; return 1; }
  local start=$SECONDS
  echo "debian13: making the root $root (once per machine, a few minutes)"
  make_in_place "$root" bootstrap
  echo "debian13: root made in $((SECONDS - start)) s"
}

# The packages a root made before them lacks, installed inside it with the
# machine's name servers.
add_later_packages() {
  local p missing=()
  for p in "${later_packages[@]}"; do [ -x "$root/usr/bin/$p" ] || missing+=("$p"); done
  ((${#missing[@]})) || return 0
  echo "debian13: installing ${missing[*]} in the root"
  unshare --mount --propagation private --fork bash -euc '
    root=$1; shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    [ -e "$root/etc/resolv.conf" ] || touch "$root/etc/resolv.conf"
    mount --bind /etc/resolv.conf "$root/etc/resolv.conf"
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
      sh -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends $* >/dev/null"
  ' debian13 "$root" "${missing[@]}"
}

make_root
add_later_packages
(($#)) || exit 0

# Inside the namespace: mount, then enter the root with a clean environment
# that keeps only what the command needs from outside.
exec unshare --mount --propagation private --fork bash -euc '
  root=$1 checkout=$2; shift 2
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --bind /tmp "$root/tmp"
  # 32-bit programs through the machine'"'"'s qemu-i386 entry, where it has one.
  if mountpoint -q /proc/sys/fs/binfmt_misc; then
    mount -t binfmt_misc binfmt_misc "$root/proc/sys/fs/binfmt_misc" 2>/dev/null || true
  fi
  mkdir -p "$root$checkout"
  mount --bind "$checkout" "$root$checkout"
  cd "$root$checkout"
  exec chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    ${DISPLAY:+DISPLAY=$DISPLAY} ${LUMIPANE_RUN_LOCK:+LUMIPANE_RUN_LOCK=$LUMIPANE_RUN_LOCK} \
    ${LUMIPANE_WINDOWS_VALUES:+LUMIPANE_WINDOWS_VALUES=$LUMIPANE_WINDOWS_VALUES} \
    ${LUMIPANE_WALK_SHOTS:+LUMIPANE_WALK_SHOTS=$LUMIPANE_WALK_SHOTS} bash -c "cd \"\$0\" && exec \"\$@\"" "$checkout" "$@"
' debian13 "$root" "$checkout" "$@"
