#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a
# user find there; then builds the Debian package and has lintian check it.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }
repo=$(cd "$(dirname "$0")/../.." && pwd)
# The project's version, as CMake handed it to CPack: everything below must agree with it.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "no version in CPackConfig.cmake: '$version'"

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/quillon bin/quillon-gen share/quillon/quillon-help.html \
         share/applications/example.quillon.Quillon.desktop \
         share/metainfo/example.quillon.Quillon.metainfo.xml \
         share/icons/hicolor/scalable/apps/quillon.svg share/icons/hicolor/48x48/apps/quillon.png \
         share/man/man1/quillon.1.gz share/man/man1/quillon-gen.1.gz \
         share/doc/quillon/copyright share/doc/quillon/changelog.gz; do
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
[ "$("$prefix/bin/quillon" --version)" = "Quillon $version" ] || fail "quillon --version: $("$prefix/bin/quillon" --version)"
[ "$("$prefix/bin/quillon-gen" --version)" = "quillon-gen (Quillon) $version" ] \
  || fail "quillon-gen --version: $("$prefix/bin/quillon-gen" --version)"
[ "$("$prefix/bin/quillon" --help-location)" = "$prefix/share/quillon/quillon-help.html" ] \
  || fail "the installed program does not find its help: $("$prefix/bin/quillon" --help-location 2>&1)"

desktop-file-validate "$prefix/share/applications/example.quillon.Quillon.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/example.quillon.Quillon.metainfo.xml" >"$work/as.txt" 2>&1 \
  || { cat "$work/as.txt"; fail "AppStream entry"; }
metainfo="$prefix/share/metainfo/example.quillon.Quillon.metainfo.xml"
# The entry is ours and simple enough to read with sed.
field() { sed -n "s:.*<$1>\\(.*\\)</$1>.*:\\1:p" "$metainfo" | head -1; }
release=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -1)
[ "$(sed 's/.*version="\([^"]*\)".*/\1/' <<<"$release")" = "$version" ] || fail "AppStream release: $release"
[[ "$release" =~ date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\" ]] || fail "AppStream release without a date: $release"
[ "$(field project_license)" = MIT ] || fail "AppStream licence: $(field project_license)"
# The screenshot is the README's picture, at the size it has.
image=$(grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*</image>' "$metainfo")
shot=$(sed 's/.*>\(.*\)<.*/\1/' <<<"$image")
size=$(sed 's/.*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 x \2/' <<<"$image")
readme_picture=$(grep -o '!\[The main window\]([^)]*)' "$repo/README.md" | sed 's/.*(\(.*\))/\1/')
[ -n "$readme_picture" ] && [[ "$shot" == */"$readme_picture" ]] \
  || fail "the AppStream screenshot '$shot' is not the README's picture '$readme_picture'"
file "$repo/$readme_picture" | grep -q ", $size," || fail "the AppStream screenshot's size $size is not the picture's"

# One licence everywhere: LICENSE, the package's copyright file, the player script.
head -1 "$repo/LICENSE" | grep -qx "MIT License" || fail "LICENSE is not the MIT License"
holder=$(sed -n 's/^Copyright (c) //p' "$repo/LICENSE")
[ -n "$holder" ] || fail "LICENSE names no copyright holder"
copyright="$prefix/share/doc/quillon/copyright"
grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file does not name $holder"
# The licence paragraph, its format undone, is LICENSE's permission notice.
awk '/^License: Expat$/ { on = 1; next } on && /^ / { print; next } { on = 0 }' "$copyright" \
  | sed 's/^ //; s/^\.$//' >"$work/notice.txt"
sed -n '/^Permission is hereby granted/,$p' "$repo/LICENSE" >"$work/license-notice.txt"
cmp -s "$work/notice.txt" "$work/license-notice.txt" || { diff "$work/license-notice.txt" "$work/notice.txt"; fail "the copyright file's licence is not LICENSE's"; }
"$prefix/bin/quillon-gen" --player "$work" || fail "quillon-gen --player"
head -1 "$work/quillon-player.js" | grep -q "Copyright (c) $holder | MIT License" \
  || fail "the player script's first line does not carry the licence: $(head -1 "$work/quillon-player.js")"

# The changelog names this version.
changelog_version=$(zcat "$prefix/share/doc/quillon/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "changelog.gz is of version $changelog_version"

for page in quillon.1.gz quillon-gen.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The manual page and the program's own help and list agree.
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/quillon-gen.1.gz" 2>/dev/null)
for option in $("$prefix/bin/quillon-gen" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "quillon-gen.1 does not describe $option"
done
for generator in $("$prefix/bin/quillon-gen" --list | cut -f1); do
  grep -qw -- "$generator" <<<"$page" || fail "quillon-gen.1 does not describe the generator $generator"
done
for status in $("$prefix/bin/quillon-gen" --help | sed -n '/Exit status/,$p' | grep -o '\b[0-9]\b'); do
  grep -qE "^ +$status\b" <<<"$page" || fail "quillon-gen.1 does not give exit status $status"
done
qpage=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/quillon.1.gz" 2>/dev/null)
for option in $("$prefix/bin/quillon" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$qpage" || fail "quillon.1 does not describe $option"
done

# The Debian package.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.txt" 2>&1) \
  || { cat "$work/cpack.txt"; fail "cpack"; }
deb=$(ls "$work"/pkg/quillon_"$version"_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no quillon_${version}_<arch>.deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version: $(dpkg-deb -f "$deb" Version)"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/quillon ./usr/bin/quillon-gen ./usr/share/quillon/quillon-help.html \
         ./usr/share/applications/example.quillon.Quillon.desktop ./usr/share/man/man1/quillon-gen.1.gz \
         ./usr/share/doc/quillon/copyright ./usr/share/doc/quillon/changelog.gz; do
  grep -q -- " $f\$" <<<"$contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "the package's dependencies lack Qt: $depends"
! grep -q webengine <<<"$depends" || fail "the program's package depends on the browser engine: $depends"
debs=("$deb")

# The live view, where it is built: a package of its own that the program's
# package recommends, with the module where the installed program looks.
if [ -e "$build/src/gui/libquillon_liveview.so" ]; then
  live=$(ls "$work"/pkg/quillon-live-preview_"$version"_*.deb 2>/dev/null | head -1)
  [ -n "$live" ] || fail "no quillon-live-preview_${version}_<arch>.deb"
  [ "$(dpkg-deb -f "$deb" Recommends)" = quillon-live-preview ] \
    || fail "quillon does not recommend quillon-live-preview: $(dpkg-deb -f "$deb" Recommends)"
  live_depends=$(dpkg-deb -f "$live" Depends)
  grep -q "quillon (= $version)" <<<"$live_depends" || fail "quillon-live-preview does not depend on quillon $version"
  grep -q libqt6webenginewidgets6 <<<"$live_depends" || fail "quillon-live-preview lacks the engine: $live_depends"
  live_contents=$(dpkg-deb -c "$live")
  module=$(awk '{ print $6 }' <<<"$live_contents" | grep '/libquillon_liveview\.so$' || true)
  [ -n "$module" ] || fail "quillon-live-preview lacks the module"
  for f in ./usr/share/doc/quillon-live-preview/copyright ./usr/share/doc/quillon-live-preview/changelog.gz; do
    grep -q -- " $f\$" <<<"$live_contents" || fail "quillon-live-preview lacks $f"
  done
  # The program looks for the module at a path relative to its own folder.
  relative=$(realpath -m --relative-to=/usr/bin "${module#.}")
  mkdir "$work/extracted"
  dpkg-deb -x "$deb" "$work/extracted"
  # Held as a Qt string literal: UTF-16.
  python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
    "$work/extracted/usr/bin/quillon" "$(dirname "$relative")" \
    || fail "the installed program does not look for the module in $(dirname "$relative")"
  debs+=("$live")
fi

# Debian's checker: no error and no warning. Its notes are printed to be read.
lintian --version >/dev/null 2>&1 || fail "lintian is not installed (scripts/install-deps.sh installs it)"
status=0
lintian --fail-on error,warning --display-info "${debs[@]}" >"$work/lintian.txt" 2>"$work/lintian-err.txt" || status=$?
cat "$work/lintian.txt"
grep -v "running with root privileges" "$work/lintian-err.txt" >&2 || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (status $status)"
! grep -q '^[EW]: ' "$work/lintian.txt" || fail "lintian found errors or warnings"
echo "install and package checks passed"
