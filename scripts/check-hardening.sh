#!/usr/bin/env bash
# Reads built programs back and fails unless each has every protection of cmake/hardening.cmake:
#   PIE            an ELF of type DYN with the PIE flag
#   RELRO, NOW     a GNU_RELRO segment and immediate binding
#   stack canary   calls __stack_chk_fail
#   fortify        calls at least one checked glibc function (__*_chk)
#   CET            main starts with endbr64, and every object of the static libraries given with
#                  --objects DIR carries the IBT and SHSTK properties. (The linked program itself
#                  shows no such property on Debian 12: its C start-up files lack it, so the linker
#                  drops it for the whole program.)
#   scripts/check-hardening.sh [--objects DIR] PROGRAM...
set -uo pipefail

objects=""
if [[ ${1:-} == --objects ]]; then
  objects=$2
  shift 2
fi
[[ $# -gt 0 ]] || { echo "usage: $0 [--objects DIR] PROGRAM..." >&2; exit 2; }
failed=0

fail() {  # fail FILE WHAT
  echo "hardening: $1: $2" >&2
  failed=1
}

for program in "$@"; do
  if [[ ! -f $program ]]; then
    fail "$program" "not built"
    continue
  fi
  header=$(readelf -hW "$program") dynamic=$(readelf -dW "$program") segments=$(readelf -lW "$program")
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q 'Type:.*DYN' <<<"$header" && grep -qE 'FLAGS_1.*PIE' <<<"$dynamic" || fail "$program" "not a position-independent executable"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "$program" "no RELRO segment (-Wl,-z,relro)"
  grep -qE 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$program" "not bound at start-up (-Wl,-z,now)"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program" "no stack protector (-fstack-protector-strong)"
  grep -vq '__stack_chk_fail' <<<"$(grep -oE '__[a-z0-9_]+_chk\b' <<<"$symbols")" ||
    fail "$program" "no checked glibc function (-D_FORTIFY_SOURCE=2)"
  first=$(objdump -d --no-show-raw-insn --disassemble=main "$program" 2>/dev/null |
          awk '/<main>:/ { getline; print $2; exit }')
  [[ $first == endbr64 ]] || fail "$program" "main does not start with endbr64 (-fcf-protection)"
done

if [[ -n $objects ]]; then
  libraries=$(find "$objects" -name 'libvantrel_*.a')
  [[ -n $libraries ]] || fail "$objects" "no static library of the project"
  for library in $libraries; do
    members=$(ar t "$library" | grep -c '\.o$')
    marked=$(readelf -nW "$library" | grep -c 'x86 feature: IBT, SHSTK')
    [[ $members -eq $marked ]] || fail "$library" "$((members - marked)) of $members objects lack IBT/SHSTK (-fcf-protection)"
  done
fi

if [[ $failed -eq 0 ]]; then
  echo "hardening: $# programs checked: PIE, RELRO, NOW, stack protector, fortify, CET"
fi
exit $failed
