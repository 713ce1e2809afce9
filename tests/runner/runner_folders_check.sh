#!/usr/bin/env bash
# Checks the lesson runner's folders (guide/runner, or the folder given):
#  - its root holds only folders, CMakeLists.txt and README.md;
#  - every folder has a README.md;
#  - a family's sources include, of the runner's headers, only their own
#    folder's and those of the shared folders (loop, idioms, editor_view, models);
#  - the shared folders include no family's header, but for the dispatch
#    files, which name the handlers.
# Prints each include that breaks a rule, with its file and line; exits 1
# when there is one.
set -u
runner=${1:?usage: runner_folders_check.sh <runner folder>}
cd "$runner" || exit 2

shared=" loop idioms editor_view models "
dispatch=" loop/step_dispatch.cpp loop/left_click_step.cpp loop/dialog_click_routes.cpp "
faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

for entry in *; do
    [ -d "$entry" ] && continue
    case "$entry" in CMakeLists.txt|README.md) ;; *) fault "$entry: a file in the runner's root (only folders belong there)" ;; esac
done
for folder in */; do
    folder=${folder%/}
    [ -f "$folder/README.md" ] || fault "$folder: no README.md"
done

# The folder a runner header lives in, by its name; "" when none holds it.
folder_of() {
    local found
    found=$(ls -d -- */"$1" 2>/dev/null | head -n 1)
    echo "${found%%/*}"
}

for source in */*.cpp */*.h; do
    [ -f "$source" ] || continue
    own=${source%%/*}
    while IFS=: read -r line text; do
        header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/' <<<"$text")
        case "$header" in
            */*) target=${header%%/*}; [ -d "$target" ] || continue; [ -f "$header" ] || continue ;;
            *) [ -f "$own/$header" ] && continue
               target=$(folder_of "$header"); [ -n "$target" ] || continue
               fault "$source:$line: includes \"$header\" of $target/ by its bare name"; continue ;;
        esac
        [ "$target" = "$own" ] && continue
        if [[ "$shared" == *" $own "* ]]; then
            [[ "$shared" == *" $target "* ]] && continue
            [[ "$dispatch" == *" $source "* ]] && continue
            fault "$source:$line: a shared folder includes the family header \"$header\" (only the dispatch names handlers)"
        else
            [[ "$shared" == *" $target "* ]] && continue
            fault "$source:$line: includes \"$header\" of the family $target/ (a family uses its own folder and loop, idioms, editor_view, models)"
        fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$source")
done

if [ "$faults" -gt 0 ]; then
    echo "$faults fault(s) in the runner's folders"
    exit 1
fi
echo "the runner's folders keep their rules"
