#!/bin/bash
# The German and the French story played to their ends in every output the kit makes:
# pagelot in plain mode (the whole transcript) and in a real terminal under tmux, the
# Glulx game in emglken (and the Z5 game in dfrotz), the printed PDF read back with
# pdftotext, and the web page in headless Chromium (page_languages.js). Everything the
# kit says must be in the story's language: none of its English sentences may show.
# What the terminal and the pages showed is kept in SHOTS_DIR, to be looked at.
#
#   play_languages.sh PAGELOT SCRIVANO KIT_SOURCE NODE SHOTS_DIR
set -u
pagelot=$1 scrivano=$2 source=$3 node=$4 shots=$5
here="$source/tests/languages"
mkdir -p "$shots"
work=$(mktemp -d)
socket="languages-$$"
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
status=0
nb=$'\u00a0'  # French puts a non-breaking space before : ; ! ? and inside « »
fail() {
  echo "FAIL: $*"
  status=1
}

# The kit's own English sentences (pagelot's, the games', the book's): none may show.
english=("Press any key" "Command summary" "An interpreter for ADV files" "That's not" "That wouldn't"
  "Are you sure" "Please answer yes or no" "Saved as" "Loaded from" "Default is" "Default name is"
  "You are not carrying" "does not exist" "Enter an 8 letter" "Q to cancel" " edition" "Saved." "Repeat last"
  "How to Play" "Adventure Sheet" "Turn to" "turn to" "If you" "Note the" "Cross the" "Your adventure ends"
  "THE END" "Section of your last choice" "This edition has" "A gamebook in" "Codewords" "Items" "Sections"
  "Title page" "Contents" "Keep the")
noEnglish() {  # what, file
  local phrase
  for phrase in "${english[@]}"; do
    if grep -qF -- "$phrase" "$2"; then fail "$1 shows the English \"$phrase\""; fi
  done
}
# The games and pdftotext may give a non-breaking space as a plain one (the Z-machine has
# none; pagelot's transcript above is compared byte for byte): both count as a blank.
blanks() { sed "s/$nb/ /g"; }
holds() {  # what, file, phrases...
  local what=$1 file=$2 phrase
  shift 2
  for phrase in "$@"; do
    if ! blanks <"$file" | grep -qF -- "$(blanks <<<"$phrase")"; then fail "$what lacks \"$phrase\""; fi
  done
}

# The words each language's outputs must show, beyond the story's own text; an option
# that holds quotes of its own is printed as a choice line in the book's language.
declare -A screenWords bookWords ending glulxLines
screenWords[turm]="Befehlsübersicht:|Weiter mit einer beliebigen Taste...|Zum Beenden eine beliebige Taste drücken."
screenWords[foret]="Résumé des commandes$nb:|Appuyez sur une touche...|Appuyez sur une touche pour quitter."
bookWords[turm]="Spielregeln|Abenteuerbogen|Gegenstände|Kennwörter|Notiere das Kennwort WAPPEN.|Trage den Gegenstand RING in deinen Abenteuerbogen ein.|Wenn du das Kennwort WAPPEN hast und „Unter der Weide nach dem Fisch graben“ wählst, lies weiter bei|Wenn du den Gegenstand RING hast und ihn benutzen willst, lies weiter bei|Streiche den Gegenstand LATERNE von deinem Abenteuerbogen.|„Fährfrau, bist du da?“, rufst du übers Wasser. Lies weiter bei|Hier endet dein Abenteuer.|ENDE|Ein Spielbuch mit 6 Abschnitten"
bookWords[foret]="Comment jouer|Feuille d’Aventure|Objets|Mots clés|Notez le mot clé CHOUETTE.|Inscrivez l’objet PAIN sur votre Feuille d’Aventure.|Si vous avez le mot clé CHOUETTE et choisissez «${nb}Suivre le cri de la chouette$nb», rendez-vous au|Si vous avez l’objet PAIN et voulez l’utiliser, rendez-vous au|Rayez l’objet PAIN de votre Feuille d’Aventure.|«${nb}Tout doux, le chien$nb!$nb» murmurez-vous. Rendez-vous au|Votre aventure s’achève ici.|FIN|Un livre-jeu en 6 paragraphes"
# The shortest ways to the win, typed in the terminal and in the Glulx game (with a
# command word of the language, a wrong letter and a question on the way).
glulxLines[turm]=$'a\ninventar\nz\na\nb\nbeenden\nn\nring\n'
glulxLines[foret]=$'a\ninventaire\nz\nquitter\nn\npain\n'
ending[turm]="nimmt dir die Laterne ab."
ending[foret]="«${nb}Enfin$nb!$nb» dit-il."

for story in turm foret; do
  dir="$work/$story"
  mkdir -p "$dir"
  cp "$here/$story.adv" "$here/$story.settings" "$dir/"
  IFS='|' read -r -a screen <<<"${screenWords[$story]}"
  IFS='|' read -r -a book <<<"${bookWords[$story]}"

  # pagelot in plain mode: the whole walkthrough, word for word.
  (cd "$dir" && "$pagelot" "$story.adv" <"$here/$story.walkthrough" >"$dir/plain.txt" 2>&1) ||
    fail "$story: pagelot ended with status $?"
  if ! diff -u "$here/$story.transcript" "$dir/plain.txt" >"$dir/plain.diff"; then
    fail "$story: pagelot's transcript differs"
    head -40 "$dir/plain.diff"
  fi
  noEnglish "$story in plain mode" "$dir/plain.txt"
  # --language overrides the story's settings.
  (cd "$dir" && "$pagelot" --language en "$story.adv" </dev/null >"$dir/english.txt" 2>&1)
  holds "$story with --language en" "$dir/english.txt" "Command summary:" "Press any key..."
  rm -f "$dir"/*.sav

  # pagelot in a real 80x25 terminal.
  tmux -L "$socket" -f /dev/null new-session -d -s "$story" -x 80 -y 25 \
    "cd '$dir' && '$pagelot' '$story.adv'; sleep 30"
  waitFor() {  # text
    local i
    for i in $(seq 1 100); do
      tmux -L "$socket" capture-pane -p -t "$story" | grep -qF -- "$1" && return 0
      sleep 0.1
    done
    fail "$story in tmux: \"$1\" never showed"
    tmux -L "$socket" capture-pane -p -t "$story"
    return 1
  }
  waitFor "${screen[1]}"
  tmux -L "$socket" capture-pane -p -t "$story" >"$shots/$story-tmux-title.txt"
  holds "$story's title screen in tmux" "$shots/$story-tmux-title.txt" "${screen[0]}"
  tmux -L "$socket" send-keys -t "$story" Space
  while IFS= read -r line; do
    tmux -L "$socket" send-keys -t "$story" -l "$line"
    tmux -L "$socket" send-keys -t "$story" Enter
    sleep 0.2
  done <<<"${glulxLines[$story]%$'\n'}"
  waitFor "${screen[2]}"
  tmux -L "$socket" capture-pane -p -t "$story" >"$shots/$story-tmux-end.txt"
  holds "$story's end in tmux" "$shots/$story-tmux-end.txt" "${ending[$story]}"
  noEnglish "$story in tmux" "$shots/$story-tmux-title.txt"
  noEnglish "$story in tmux" "$shots/$story-tmux-end.txt"
  tmux -L "$socket" kill-session -t "$story"

  # The Glulx game in emglken, and the Z5 game in dfrotz.
  if (cd "$dir" && "$scrivano" --compile-glulx "$story.adv" >"$dir/glulx-build.txt" 2>&1); then
    (cd "$dir" && "$node" "$source/tests/support/glk_play.mjs" "$story.ulx" <<<"${glulxLines[$story]%$'\n'}" \
      >"$dir/glulx.txt" 2>&1) || fail "$story: the Glulx game failed in emglken"
    holds "$story's Glulx game" "$dir/glulx.txt" "${screen[0]}" "${screen[2]}" "${ending[$story]}"
    noEnglish "$story's Glulx game" "$dir/glulx.txt"
    cp "$dir/glulx.txt" "$shots/$story-glulx.txt"
  else
    fail "$story: the Glulx build failed"
    cat "$dir/glulx-build.txt"
  fi
  if [ -x /usr/games/dfrotz ]; then
    if (cd "$dir" && "$scrivano" --compile "$story.adv" >"$dir/z5-build.txt" 2>&1); then
      (cd "$dir" && printf '%s' "${glulxLines[$story]}" | /usr/games/dfrotz -m -q "$story.z5" >"$dir/z5.txt" 2>&1)
      holds "$story's Z5 game" "$dir/z5.txt" "${screen[0]}" "${screen[2]}" "${ending[$story]}"
      noEnglish "$story's Z5 game" "$dir/z5.txt"
      cp "$dir/z5.txt" "$shots/$story-z5.txt"
    else
      fail "$story: the Z5 build failed"
      cat "$dir/z5-build.txt"
    fi
  fi

  # The printed edition, read back.
  if (cd "$dir" && "$scrivano" --print "$story.adv" --output "$dir/$story.pdf" >"$dir/print.txt" 2>&1); then
    pdftotext -layout "$dir/$story.pdf" "$dir/book.txt"
    pdftotext "$dir/$story.pdf" - | tr '\n' ' ' | sed 's/  */ /g' >"$dir/book-flow.txt"
    holds "$story's book" "$dir/book-flow.txt" "${book[@]}"
    noEnglish "$story's book" "$dir/book.txt"
    pdftoppm -png -r 70 -f 2 -l 5 "$dir/$story.pdf" "$shots/$story-book"
  else
    fail "$story: printing failed"
    cat "$dir/print.txt"
  fi
  # The EPUB: the book's language declared, and the same words.
  if (cd "$dir" && "$scrivano" --epub "$story.adv" --output "$dir/$story.epub" >"$dir/epub.txt" 2>&1); then
    lang=$([ "$story" = turm ] && echo de || echo fr)
    unzip -p "$dir/$story.epub" EPUB/package.opf | grep -q "<dc:language>$lang</dc:language>" ||
      fail "$story's EPUB does not declare the language $lang"
    unzip -p "$dir/$story.epub" EPUB/play.xhtml EPUB/sheet.xhtml EPUB/sections-1.xhtml EPUB/nav.xhtml >"$dir/epub-text.txt"
    holds "$story's EPUB" "$dir/epub-text.txt" "xml:lang=\"$lang\"" "${book[0]}" "${book[1]}"
    noEnglish "$story's EPUB" "$dir/epub-text.txt"
  else
    fail "$story: the EPUB failed"
    cat "$dir/epub.txt"
  fi
done

# The web pages in headless Chromium.
SCRIVANO="$scrivano" KIT_SOURCE="$source" SHOTS_DIR="$shots" WORK_DIR="$work" "$node" "$here/page_languages.js" ||
  fail "the web pages"

[ "$status" = 0 ] && echo "ok - both stories speak their language everywhere"
exit "$status"
