#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a
# user find there; then builds the Debian package and lists it.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/quillon bin/quillon-gen share/quillon/quillon-help.html \
         share/applications/example.quillon.Quillon.desktop \
         share/metainfo/example.quillon.Quillon.metainfo.xml \
         share/icons/hicolor/scalable/apps/quillon.svg share/icons/hicolor/48x48/apps/quillon.png \
         share/man/man1/quillon.1 share/man/man1/quillon-gen.1; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
file "$prefix/share/icons/hicolor/48x48/apps/quillon.png" | grep -q "48 x 48" || fail "the PNG icon is not 48x48"

# The installed generator writes the typewriter worked example.
printf '{"text":"Welcome!","width":"300","height":"50","font":"Courier","font_size":"14","text_color":"White  -               255,255,255","background_color":"Blue  -                0,0,255"}' \
  | "$prefix/bin/quillon-gen" typewriter > "$work/out.html"
printf '<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n<PARAM NAME=TEXT VALUE="Welcome!">\r\n<PARAM NAME=FONTNAME VALUE="Courier">\r\n<PARAM NAME=FONTSIZE VALUE="14">\r\n<PARAM NAME=URL VALUE="http://www.quillon.example/">\r\n<PARAM NAME=CYCLE VALUE="0">\r\n<PARAM NAME=BGCOLOR VALUE="0,0,255">\r\n<PARAM NAME=TEXTCOLOR VALUE="255,255,255">\r\n</APPLET>\r\n' > "$work/expected.html"
cmp -s "$work/out.html" "$work/expected.html" || fail "installed quillon-gen wrote something else"

# The installed program runs and finds its help under the prefix.
export QT_QPA_PLATFORM=offscreen
[ "$("$prefix/bin/quillon" --version)" = "Quillon 3.0" ] || fail "quillon --version"
[ "$("$prefix/bin/quillon" --help-location)" = "$prefix/share/quillon/quillon-help.html" ] \
  || fail "the installed program does not find its help: $("$prefix/bin/quillon" --help-location 2>&1)"

desktop-file-validate "$prefix/share/applications/example.quillon.Quillon.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/example.quillon.Quillon.metainfo.xml" >"$work/as.txt" 2>&1 \
  || { cat "$work/as.txt"; fail "AppStream entry"; }

for page in quillon.1 quillon-gen.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The manual page and the program's own help and list agree.
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/quillon-gen.1" 2>/dev/null)
for option in $("$prefix/bin/quillon-gen" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "quillon-gen.1 does not describe $option"
done
for generator in $("$prefix/bin/quillon-gen" --list | cut -f1); do
  grep -qw -- "$generator" <<<"$page" || fail "quillon-gen.1 does not describe the generator $generator"
done
for status in $("$prefix/bin/quillon-gen" --help | sed -n '/Exit status/,$p' | grep -o '\b[0-9]\b'); do
  grep -qE "^ +$status\b" <<<"$page" || fail "quillon-gen.1 does not give exit status $status"
done
qpage=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/quillon.1" 2>/dev/null)
for option in $("$prefix/bin/quillon" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$qpage" || fail "quillon.1 does not describe $option"
done

# The Debian package.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.txt" 2>&1) \
  || { cat "$work/cpack.txt"; fail "cpack"; }
deb=$(ls "$work"/pkg/quillon_3.0.0_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no quillon_3.0.0_<arch>.deb"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/quillon ./usr/bin/quillon-gen ./usr/share/quillon/quillon-help.html \
         ./usr/share/applications/example.quillon.Quillon.desktop ./usr/share/man/man1/quillon-gen.1; do
  grep -q -- " $f\$" <<<"$contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "the package's dependencies lack Qt: $depends"
echo "install and package checks passed"
