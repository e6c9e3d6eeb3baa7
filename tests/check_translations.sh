#!/usr/bin/env bash
# Every text the sources put through the translation system has a finished
# translation in each .ts of the tree, and no .ts keeps a text the sources
# no longer have.
# Usage: check_translations.sh LUPDATE SOURCE_DIR   fails on a missing or stale text
#        check_translations.sh LUPDATE --self-test  shows that both are caught
set -euo pipefail

lupdate=$1

# The source texts of messages whose translation is unfinished, vanished or
# obsolete, one per line (line breaks inside a text shown as \n).
unfinished() {
    awk '
        /<source>/ { text = ""; collecting = 1 }
        collecting { text = text (text == "" ? "" : "\\n") $0 }
        /<\/source>/ { collecting = 0; sub(/^[ \t]*<source>/, "", text); sub(/<\/source>.*$/, "", text) }
        /<translation/ && (/type="(unfinished|vanished|obsolete)"/ || /<translation><\/translation>/ || /<translation\/>/) {
            print "  " text
        }' "$1"
}

check() {
    local root=$1 scratch status=0 ts
    scratch=$(mktemp -d)
    for ts in "$root"/translations/*.ts; do
        cp "$ts" "$scratch/"
        (cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h \
            app model view3d fileops panel platform -ts "$scratch/$(basename "$ts")") >/dev/null
        local missing
        missing=$(unfinished "$scratch/$(basename "$ts")")
        if [[ -n $missing ]]; then
            echo "check_translations: $(basename "$ts") lacks (or keeps stale) translations of:" >&2
            echo "$missing" >&2
            echo "  (ninja -C build update_translations brings it up to date; then translate)" >&2
            status=1
        fi
    done
    rm -rf "$scratch"
    return $status
}

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree/translations" "$tree"/{app,model,view3d,fileops,panel,platform}
    cat >"$tree/app/texts.cpp" <<'CPP'
#include <QCoreApplication>
QString Caption() { return QCoreApplication::translate("Texts", "Potvrdenie akcie"); }
CPP
    cat >"$tree/translations/orvanto_en.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>Texts</name>
    <message>
        <source>Potvrdenie akcie</source>
        <translation>Confirm action</translation>
    </message>
</context>
</TS>
TS
    check "$tree" 2>/dev/null || { echo "check_translations: a translated tree failed" >&2; return 1; }
    cp "$tree/translations/orvanto_en.ts" "$tree/complete.ts"
    echo 'QString Other() { return QCoreApplication::translate("Texts", "Nový text"); }' >>"$tree/app/texts.cpp"
    if check "$tree" 2>/dev/null; then
        echo "check_translations: not caught: a text without translation" >&2
        return 1
    fi
    sed -i '/Nový text/d' "$tree/app/texts.cpp"
    sed -i 's/Potvrdenie akcie/Potvrdenie/' "$tree/app/texts.cpp"
    if check "$tree" 2>/dev/null; then
        echo "check_translations: not caught: a translation whose text the sources no longer have" >&2
        return 1
    fi
}

if [[ ${2:-} == --self-test ]]; then
    self_test
else
    check "$2"
fi
