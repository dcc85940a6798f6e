<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TDlgAbout</name>
    <message>
        <location filename="../src/ui/about.cpp" line="+56"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora</source>
        <translation>Fivora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by the Fivora developers</source>
        <translation>par les développeurs de Fivora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>© 2026, MIT licence</source>
        <translation>© 2026, licence MIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v %1</source>
        <translation>v %1</translation>
    </message>
</context>
<context>
    <name>TDlgHowToPlay</name>
    <message>
        <location filename="../src/ui/howtoplay.cpp" line="+110"/>
        <source>&lt;/b&gt; or &lt;b&gt;</source>
        <extracomment>Between two keys that do the same: &quot;Ctrl+Y or Ctrl+Shift+Z&quot;.</extracomment>
        <translation>&lt;/b&gt; ou &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The goal</source>
        <translation>Le but</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit all twelve pentominoes into the board, without gaps or overlaps. Every piece is five squares; together they cover the 60 squares of the board. Holes are no part of the board: no piece goes on them. When the twelfth piece goes down, the status bar tells you which of the board&apos;s solutions you found.</source>
        <translation>Placez les douze pentaminos sur le plateau, sans vide ni chevauchement. Chaque pièce compte cinq cases&#xa0;; ensemble, elles couvrent les 60 cases du plateau. Les trous ne font pas partie du plateau&#xa0;: aucune pièce ne s&apos;y pose. Quand la douzième pièce est posée, la barre d&apos;état vous indique laquelle des solutions du plateau vous avez trouvée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With the mouse</source>
        <translation>Avec la souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a piece&apos;s button in the toolbar to take the piece: it hangs at the pointer once the pointer moves over the window.</source>
        <translation>Cliquez sur le bouton d&apos;une pièce dans la barre d&apos;outils pour prendre la pièce&#xa0;: elle s&apos;accroche au pointeur dès que celui-ci passe sur la fenêtre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Left button&lt;/b&gt;: put the piece down where all five squares are free and inside the board. On a piece on the board, any button picks it up.</source>
        <translation>&lt;b&gt;Bouton gauche&lt;/b&gt;&#xa0;: poser la pièce là où ses cinq cases sont libres et à l&apos;intérieur du plateau. Sur une pièce posée, n&apos;importe quel bouton la reprend.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Right button&lt;/b&gt;: turn the piece a quarter turn clockwise.</source>
        <translation>&lt;b&gt;Bouton droit&lt;/b&gt;&#xa0;: tourner la pièce d&apos;un quart de tour dans le sens horaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Middle button&lt;/b&gt;: flip the piece over.</source>
        <translation>&lt;b&gt;Bouton du milieu&lt;/b&gt;&#xa0;: retourner la pièce.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With the keys</source>
        <translation>Au clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;X I T U V W P Z L Y N F&lt;/b&gt;: take that piece; it shows in the middle of the board. The letter of a piece on the board picks it up where it lies. The letter of another piece gives back the one you carry and takes that one.</source>
        <translation>&lt;b&gt;X I T U V W P Z L Y N F&lt;/b&gt;&#xa0;: prendre cette pièce&#xa0;; elle apparaît au milieu du plateau. La lettre d&apos;une pièce posée la reprend là où elle se trouve. La lettre d&apos;une autre pièce rend celle que vous tenez et prend celle-ci.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;: move the piece by one square; it stays on the board.</source>
        <translation>&lt;b&gt;Touches fléchées&lt;/b&gt;&#xa0;: déplacer la pièce d&apos;une case&#xa0;; elle reste sur le plateau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;R&lt;/b&gt;: turn it a quarter turn clockwise. &lt;b&gt;M&lt;/b&gt;: flip it over.</source>
        <translation>&lt;b&gt;R&lt;/b&gt;&#xa0;: la tourner d&apos;un quart de tour dans le sens horaire. &lt;b&gt;M&lt;/b&gt;&#xa0;: la retourner.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Return&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;: put it down. Where it does not fit, it stays with you, and the status bar says why: a square is taken, or it goes off the board.</source>
        <translation>&lt;b&gt;Entrée&lt;/b&gt;, &lt;b&gt;Entrée du pavé numérique&lt;/b&gt; ou &lt;b&gt;Espace&lt;/b&gt;&#xa0;: la poser. Si elle ne tient pas, vous la gardez, et la barre d&apos;état indique pourquoi&#xa0;: une case est occupée, ou elle dépasse du plateau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Escape&lt;/b&gt;: give it back to the toolbar.</source>
        <translation>&lt;b&gt;Échap&lt;/b&gt;&#xa0;: la rendre à la barre d&apos;outils.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: undo. &lt;b&gt;%2&lt;/b&gt;: redo.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: annuler. &lt;b&gt;%2&lt;/b&gt;&#xa0;: rétablir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: a hint. The first shows where the next piece goes; the second puts it there, outlined until your next move. On a board that cannot be finished, the pieces that block every solution are named and outlined.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: un indice. Le premier montre où va la pièce suivante&#xa0;; le second l&apos;y pose, soulignée d&apos;un contour jusqu&apos;à votre prochain coup. Sur un plateau qu&apos;on ne peut plus terminer, les pièces qui bloquent toutes les solutions sont nommées et soulignées d&apos;un contour.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: copy the board as text. &lt;b&gt;%2&lt;/b&gt;: paste a board. &lt;b&gt;%3&lt;/b&gt;: the solutions found. &lt;b&gt;%4&lt;/b&gt;: a new challenge. &lt;b&gt;%5&lt;/b&gt;: this help.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: copier le plateau sous forme de texte. &lt;b&gt;%2&lt;/b&gt;&#xa0;: coller un plateau. &lt;b&gt;%3&lt;/b&gt;&#xa0;: les solutions trouvées. &lt;b&gt;%4&lt;/b&gt;&#xa0;: un nouveau défi. &lt;b&gt;%5&lt;/b&gt;&#xa0;: cette aide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drop zone</source>
        <translation>La zone de dépôt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A left click anywhere right of the board gives the carried piece back to the toolbar, as Escape or a click on its own button does.</source>
        <translation>Un clic gauche n&apos;importe où à droite du plateau rend la pièce tenue à la barre d&apos;outils, comme le font Échap ou un clic sur son propre bouton.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The menus</source>
        <translation>Les menus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Grid&lt;/b&gt;: a board of 3&amp;times;20, 4&amp;times;15, 5&amp;times;12 or 6&amp;times;10 squares, or of 8&amp;times;8 with four holes: a 2&amp;times;2 hole in the centre, the corners, four single holes, or holes of your choice; it starts empty. To choose holes, click four squares (a click on a hole takes it back), or move with the arrow keys and press Space; then play.</source>
        <translation>&lt;b&gt;Grille&lt;/b&gt;&#xa0;: un plateau de 3&amp;times;20, 4&amp;times;15, 5&amp;times;12 ou 6&amp;times;10 cases, ou de 8&amp;times;8 avec quatre trous&#xa0;: un trou de 2&amp;times;2 au centre, les coins, quatre trous isolés, ou des trous à votre choix&#xa0;; il commence vide. Pour choisir les trous, cliquez sur quatre cases (un clic sur un trou l&apos;annule), ou déplacez-vous avec les touches fléchées et appuyez sur Espace&#xa0;; puis jouez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Manipulate&lt;/b&gt;: turn, flip or remove the piece you last turned or flipped.</source>
        <translation>&lt;b&gt;Manipuler&lt;/b&gt;&#xa0;: tourner, retourner ou retirer la dernière pièce que vous avez tournée ou retournée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Play&lt;/b&gt;: undo, redo, or restart with an empty board; a hint (one more piece where a solution has it), the whole solution, the number of ways the board can still be finished, and the board copied as text. Paste board puts a board copied as text on the board, its pieces and holes with it (as &lt;tt&gt;fivora-solve&lt;/tt&gt; writes it: &lt;tt&gt;.&lt;/tt&gt; an empty square, &lt;tt&gt;#&lt;/tt&gt; a hole, a piece&apos;s letter for its squares). Show timer, Show letters (each piece&apos;s letter on its squares) and Solutions found (the solutions of this board you have found).</source>
        <translation>&lt;b&gt;Jouer&lt;/b&gt;&#xa0;: annuler, rétablir ou recommencer avec un plateau vide&#xa0;; un indice (une pièce de plus, placée comme dans une solution), la solution complète, le nombre de façons de terminer encore le plateau, et le plateau copié sous forme de texte. Coller le plateau pose sur le plateau un plateau copié sous forme de texte, avec ses pièces et ses trous (tel que l&apos;écrit &lt;tt&gt;fivora-solve&lt;/tt&gt;&#xa0;: &lt;tt&gt;.&lt;/tt&gt; pour une case vide, &lt;tt&gt;#&lt;/tt&gt; pour un trou, la lettre d&apos;une pièce pour ses cases). Afficher le chronomètre, Afficher les lettres (la lettre de chaque pièce sur ses cases) et Solutions trouvées (les solutions de ce plateau que vous avez trouvées).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Help&lt;/b&gt;: this help, the language, and About.</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt;&#xa0;: cette aide, la langue et À propos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A challenge puts some pieces down and locks them: a dot marks their squares, and nothing moves them. Place the others: there is exactly one way. New challenge makes one on your board at the level you choose; the daily challenge is the same for every player that day; a challenge&apos;s code, shown in the status bar, brings it back anywhere.</source>
        <translation>Un défi pose quelques pièces et les verrouille&#xa0;: un point marque leurs cases, et rien ne les déplace. Placez les autres&#xa0;: il n&apos;y a qu&apos;une seule façon d&apos;y parvenir. Nouveau défi en crée un sur votre plateau, au niveau de votre choix&#xa0;; le défi du jour est le même pour tous les joueurs ce jour-là&#xa0;; le code d&apos;un défi, affiché dans la barre d&apos;état, permet de le retrouver n&apos;importe où.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The pieces</source>
        <translation>Les pièces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TDlgSolutions</name>
    <message>
        <location filename="../src/ui/solutions.cpp" line="+76"/>
        <location line="+40"/>
        <source>Solutions found</source>
        <translation>Solutions trouvées</translation>
    </message>
</context>
<context>
    <name>TFormPento</name>
    <message>
        <location filename="../src/ui/Language.cpp" line="+38"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location filename="../src/ui/main.cpp" line="+196"/>
        <source>FormPento</source>
        <translation>FormPento</translation>
    </message>
    <message>
        <location filename="../src/ui/Menus.cpp" line="+59"/>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New grid size</source>
        <translation>Nouvelle taille de grille</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>8x8, &amp;centre hole</source>
        <translation>8x8, trou au &amp;centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;no corners</source>
        <translation>8x8, sans c&amp;oins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;four holes</source>
        <translation>8x8, &amp;quatre trous</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>8x8, &amp;holes of your choice…</source>
        <translation>8x8, trous à &amp;votre choix…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose four holes, then play</source>
        <translation>Choisissez quatre trous, puis jouez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Manipulate</source>
        <translation>&amp;Manipuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manipulate the pentomino that is selected</source>
        <translation>Manipuler le pentamino sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate</source>
        <translation>&amp;Tourner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate it by 90° clockwise</source>
        <translation>Le tourner de 90° dans le sens horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Flip</source>
        <translation>&amp;Retourner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip it horizontally by 180°</source>
        <translation>Le retourner horizontalement de 180°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>Ret&amp;irer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove from the grid</source>
        <translation>Le retirer de la grille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take back the last move</source>
        <translation>Annuler le dernier coup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the move taken back again</source>
        <translation>Refaire le coup annulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Res&amp;tart</source>
        <translation>Reco&amp;mmencer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take every piece off the board</source>
        <translation>Retirer toutes les pièces du plateau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put one more piece down where a solution has it</source>
        <translation>Poser une pièce de plus, placée comme dans une solution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill the board with a solution that keeps the pieces on it</source>
        <translation>Compléter le plateau par une solution qui garde les pièces déjà posées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;ways to finish</source>
        <translation>Afficher les &amp;façons de terminer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count the ways to finish the board after every move</source>
        <translation>Compter les façons de terminer le plateau après chaque coup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy board</source>
        <translation>&amp;Copier le plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the board as text, as fivora-solve reads it</source>
        <translation>Copier le plateau sous forme de texte, tel que fivora-solve le lit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste board</source>
        <translation>Coller le &amp;plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the board copied as text on the board, its pieces and holes with it</source>
        <translation>Poser sur le plateau le plateau copié sous forme de texte, avec ses pièces et ses trous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;timer</source>
        <translation>Afficher le c&amp;hronomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the time spent on this board since it was last empty</source>
        <translation>Afficher le temps passé sur ce plateau depuis la dernière fois qu&apos;il était vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;letters</source>
        <translation>Afficher les &amp;lettres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show each piece&apos;s letter on every square of it</source>
        <translation>Afficher la lettre de chaque pièce sur chacune de ses cases</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solutions &amp;found</source>
        <translation>&amp;Solutions trouvées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The solutions of this board you have found, each to put on the board</source>
        <translation>Les solutions de ce plateau que vous avez trouvées, chacune à poser sur le plateau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New challenge…</source>
        <translation>&amp;Nouveau défi…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some pieces locked on this board, the others to place: one way to finish</source>
        <translation>Quelques pièces verrouillées sur ce plateau, les autres à placer&#xa0;: une seule façon de terminer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Daily challenge</source>
        <translation>Défi du &amp;jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s challenge, the same for every player</source>
        <translation>Le défi d&apos;aujourd&apos;hui, le même pour tous les joueurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge from c&amp;ode…</source>
        <translation>Défi à partir d&apos;un c&amp;ode…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The challenge a code names</source>
        <translation>Le défi désigné par un code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The goal, the mouse buttons, the keys and the menus</source>
        <translation>Le but, les boutons de la souris, les touches et les menus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the game</source>
        <translation>La langue du jeu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About this software</source>
        <translation>À propos de ce logiciel</translation>
    </message>
</context>
<context>
    <name>TPage</name>
    <message>
        <location filename="../src/ui/PageWords.h" line="+11"/>
        <source>Menu</source>
        <extracomment>The accessible name of the page&apos;s menu bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pieces</source>
        <extracomment>The accessible name of the row of piece buttons above the board.</extracomment>
        <translation>Pièces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves</source>
        <extracomment>The accessible name of the row of buttons under the board: turn, flip, undo, redo, hint.</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora is starting…</source>
        <extracomment>In the status line while the page loads the game, before the board shows.</extracomment>
        <translation>Fivora démarre…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora could not start: %1</source>
        <extracomment>Shown when the page cannot start the game; %1 is the browser&apos;s error, in English.</extracomment>
        <translation>Fivora n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora ran into an error: %1</source>
        <extracomment>Shown when the game stops on an error; %1 is the browser&apos;s error, in English.</extracomment>
        <translation>Fivora a rencontré une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it without doing anything.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>A dialog&apos;s button that closes a text to read.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board&apos;s text, as Copy board writes it:</source>
        <extracomment>Above the field where the player pastes a board copied as text.</extracomment>
        <translation>Le texte du plateau, tel que l’écrit Copier le plateau&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board as text, to copy:</source>
        <extracomment>Above the board as text, shown when the page may not write to the clipboard.</extracomment>
        <translation>Le plateau en texte, à copier&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board is copied as text</source>
        <extracomment>In the status line, after Copy board.</extracomment>
        <translation>Le plateau est copié en texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Fivora</source>
        <translation>À propos de Fivora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora: fit the twelve pentominoes into the board. The same game as the desktop program, in the browser.</source>
        <translation>Fivora&#xa0;: placez les douze pentaminos sur le plateau. Le même jeu que le programme de bureau, dans le navigateur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By touch</source>
        <extracomment>A heading of How to play: playing on a touch screen.</extracomment>
        <translation>Au toucher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap a piece&apos;s button to take the piece, then drag it over the board: it is drawn above your finger. Lift your finger to put it down where it fits.</source>
        <translation>Touchez le bouton d’une pièce pour la prendre, puis faites-la glisser sur le plateau&#xa0;: elle est dessinée au-dessus de votre doigt. Levez le doigt pour la poser là où elle tient.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tap the carried piece to turn it; the buttons under the board flip it, undo, redo and give a hint.</source>
        <translation>Touchez la pièce tenue pour la tourner&#xa0;; les boutons sous le plateau la retournent, annulent, rétablissent et donnent un indice.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A challenge&apos;s code is in the page&apos;s address too: share the link and a friend gets the same challenge.</source>
        <extracomment>In How to play, after what the desktop says of challenges.</extracomment>
        <translation>Le code d’un défi figure aussi dans l’adresse de la page&#xa0;: partagez le lien, et un ami reçoit le même défi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s storage</source>
        <extracomment>Where the page keeps progress; it fills the %1 of &quot;Progress cannot be saved: %1 cannot be written&quot;.</extracomment>
        <translation>le stockage du navigateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora is open in another tab: progress here is not kept</source>
        <translation>Fivora est ouvert dans un autre onglet&#xa0;: la progression n’est pas conservée ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep progress in this tab</source>
        <extracomment>A button in the status line that takes the saved game over from another tab.</extracomment>
        <translation>Conserver la progression dans cet onglet</translation>
    </message>
</context>
<context>
    <name>TTexts</name>
    <message>
        <location filename="../src/ui/Texts.cpp" line="+31"/>
        <source>Croix</source>
        <extracomment>The name of the pentomino shaped like an X, a plus sign of five squares: a cross.</extracomment>
        <translation>Croix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barre</source>
        <extracomment>The name of the pentomino shaped like an I, five squares in a straight line: a bar.</extracomment>
        <translation>Barre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T</source>
        <extracomment>The name of the pentomino shaped like a T: its letter, kept as the name.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pont</source>
        <extracomment>The name of the pentomino shaped like a U: a bridge, seen upside down.</extracomment>
        <translation>Pont</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coin</source>
        <extracomment>The name of the pentomino shaped like a V, two arms of three squares at a right angle: a corner.</extracomment>
        <translation>Coin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>W</source>
        <extracomment>The name of the pentomino shaped like a W, a staircase: its letter, kept as the name.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bloc</source>
        <extracomment>The name of the pentomino shaped like a P, a 2 by 2 square with one more square: a block.</extracomment>
        <translation>Bloc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Z</source>
        <extracomment>The name of the pentomino shaped like a Z: its letter, kept as the name.</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L</source>
        <extracomment>The name of the pentomino shaped like an L: its letter, kept as the name.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bequille</source>
        <extracomment>The name of the pentomino shaped like a Y, a line of four with one square beside the second: a crutch.</extracomment>
        <translation>Béquille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baillonette</source>
        <extracomment>The name of the pentomino shaped like an N, lines of two and three squares side by side, offset: a bayonet.</extracomment>
        <translation>Baïonnette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaise</source>
        <extracomment>The name of the pentomino shaped like an F: a chair.</extracomment>
        <translation>Chaise</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Take the pentomino : %1 : %2</source>
        <extracomment>The status bar over a piece&apos;s button: %1 is the piece&apos;s number, %2 its name, such as Croix.</extracomment>
        <translation>Prendre le pentamino&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manipulate the pentomino : %1 : %2</source>
        <extracomment>The status bar while a piece is carried: %1 is the piece&apos;s number, %2 its name, such as Croix.</extracomment>
        <translation>Manipuler le pentamino&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (key %1)</source>
        <extracomment>A piece button&apos;s tooltip: %1 is the piece&apos;s letter, which is also the key that takes it.</extracomment>
        <translation>%1 (touche %1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2: on the board</source>
        <extracomment>What a screen reader reads of a piece&apos;s button: %1 is its letter, %2 its name, such as Croix.</extracomment>
        <translation>%1, %2&#xa0;: sur le plateau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: in the toolbar</source>
        <extracomment>What a screen reader reads of a piece&apos;s button: %1 is its letter, %2 its name, such as Croix.</extracomment>
        <translation>%1, %2&#xa0;: dans la barre d&apos;outils</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 by %2 board, %n pieces placed</source>
        <extracomment>What a screen reader reads of the board: %1 rows by %2 columns of squares.</extracomment>
        <translation>
            <numerusform>Plateau de %1 sur %2, %n pièce posée</numerusform>
            <numerusform>Plateau de %1 sur %2, %n pièces posées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to quit ?</source>
        <translation>Voulez-vous quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Finds and your last moves are not saved yet: wait, or quit without them?</source>
        <extracomment>Asked after the player said yes to quitting, while the saved file cannot be written yet.</extracomment>
        <translation>Les solutions trouvées et vos derniers coups ne sont pas encore enregistrés&#xa0;: attendre, ou quitter sans eux&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wait</source>
        <extracomment>A button: the program waits until what is not saved yet is saved.</extracomment>
        <translation>Attendre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quit without them</source>
        <extracomment>A button: the program quits at once, without what is not saved yet.</extracomment>
        <translation>Quitter sans eux</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n finds</source>
        <extracomment>What is not saved yet: finds are the solutions the player found on a board.</extracomment>
        <translation>
            <numerusform>%n solution trouvée</numerusform>
            <numerusform>%n solutions trouvées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n solved challenges</source>
        <translation>
            <numerusform>%n défi résolu</numerusform>
            <numerusform>%n défis résolus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n preferences</source>
        <extracomment>What is not saved yet: the options, the language, the window&apos;s place.</extracomment>
        <translation>
            <numerusform>%n préférence</numerusform>
            <numerusform>%n préférences</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the game</source>
        <extracomment>What is not saved yet: the game on the board.</extracomment>
        <translation>la partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not saved yet: %1.</source>
        <extracomment>%1 lists what is not saved yet, such as &quot;1 find and the game&quot;.</extracomment>
        <translation>Pas encore enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fivora is writing it now.</source>
        <translation>Fivora est en train de l&apos;écrire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program is using the saved file; Fivora keeps trying.</source>
        <translation>Un autre programme utilise le fichier enregistré&#xa0;; Fivora continue d&apos;essayer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full; Fivora keeps trying.</source>
        <translation>Le disque est plein&#xa0;; Fivora continue d&apos;essayer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved file cannot be written; Fivora keeps trying.</source>
        <translation>Le fichier enregistré ne peut pas être écrit&#xa0;; Fivora continue d&apos;essayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved file could not be written; Fivora keeps trying.</source>
        <translation>Le fichier enregistré n&apos;a pas pu être écrit&#xa0;; Fivora continue d&apos;essayer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game&apos;s last moves</source>
        <extracomment>What is lost: the steps of the game since it was last saved.</extracomment>
        <translation>les derniers coups de la partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quit without saving %1</source>
        <extracomment>A line of the program&apos;s log; %1 lists what is lost, such as &quot;1 find and the game&apos;s last moves&quot;.</extracomment>
        <translation>quitté sans enregistrer %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change grid ?</source>
        <translation>Changer de grille&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <extracomment>The caption of the question whether to change to another board.</extracomment>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace the board ?</source>
        <translation>Remplacer le plateau&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste board</source>
        <translation>Coller le plateau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop zone</source>
        <extracomment>The place right of the board where a carried piece is dropped to give it back.</extracomment>
        <translation>Zone de dépôt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>drop pentominos here to unregister them from the board</source>
        <translation>déposez ici les pentaminos pour les retirer du plateau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not allocate.</source>
        <translation>Impossible d&apos;allouer la mémoire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insuffisant Memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fivora could not start.</source>
        <translation>Fivora n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No way to finish: take a piece off</source>
        <translation>Aucune façon de terminer&#xa0;: retirez une pièce</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The solver ran out of memory</source>
        <translation>Le solveur a manqué de mémoire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: a square is taken</source>
        <translation>Elle ne tient pas ici&#xa0;: une case est occupée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: it goes off the board</source>
        <translation>Elle ne tient pas ici&#xa0;: elle dépasse du plateau</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Solved: solution %1 of %2</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions.</extracomment>
        <translation>Résolu&#xa0;: solution %1 sur %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solved: solution %1 of %2, new! %3 found</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions; the player had not found it before, and has now found %3 of them.</extracomment>
        <translation>Résolu&#xa0;: solution %1 sur %2, nouvelle&#xa0;! Trouvées&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solved: solution %1 of %2, found before</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions; the player had found it before.</extracomment>
        <translation>Résolu&#xa0;: solution %1 sur %2, déjà trouvée</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%Ln ways to finish</source>
        <translation>
            <numerusform>%Ln façon de terminer</numerusform>
            <numerusform>%Ln façons de terminer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Choose 4 holes: %n left</source>
        <translation>
            <numerusform>Choisissez 4 trous&#xa0;: %n restant</numerusform>
            <numerusform>Choisissez 4 trous&#xa0;: %n restants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No solution: move a hole</source>
        <translation>Aucune solution&#xa0;: déplacez un trou</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln solutions</source>
        <translation>
            <numerusform>%Ln solution</numerusform>
            <numerusform>%Ln solutions</numerusform>
        </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the finds could not be read</source>
        <translation>les trouvailles n’ont pas pu être lues</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the challenges could not be read</source>
        <translation>les défis n’ont pas pu être lus</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %Ln finds kept</source>
        <extracomment>Part of &quot;The record was damaged: %1&quot;: %1 finds were kept of the %n that the damaged file held.</extracomment>
        <translation>
            <numerusform>%1 sur %Ln trouvaille conservée</numerusform>
            <numerusform>%1 sur %Ln trouvailles conservées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %Ln challenges kept</source>
        <extracomment>Part of &quot;The record was damaged: %1&quot;: %1 challenges were kept of the %n that the damaged file held.</extracomment>
        <translation>
            <numerusform>%1 sur %Ln défi conservé</numerusform>
            <numerusform>%1 sur %Ln défis conservés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record could not be read; the file is kept as %1</source>
        <translation>Le palmarès n’a pas pu être lu&#xa0;; le fichier est conservé sous le nom %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The saved game could not be read and the record was damaged: %1 and %2; the file is kept as %3</source>
        <extracomment>%1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.</extracomment>
        <translation>La partie enregistrée n’a pas pu être lue et le palmarès était endommagé&#xa0;: %1 et %2&#xa0;; le fichier est conservé sous le nom %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record was damaged: %1 and %2; the file is kept as %3</source>
        <extracomment>%1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.</extracomment>
        <translation>Le palmarès était endommagé&#xa0;: %1 et %2&#xa0;; le fichier est conservé sous le nom %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved game could not be read and the record was damaged: %1; the file is kept as %2</source>
        <extracomment>%1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.</extracomment>
        <translation>La partie enregistrée n’a pas pu être lue et le palmarès était endommagé&#xa0;: %1&#xa0;; le fichier est conservé sous le nom %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The record was damaged: %1; the file is kept as %2</source>
        <extracomment>%1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.</extracomment>
        <translation>Le palmarès était endommagé&#xa0;: %1&#xa0;; le fichier est conservé sous le nom %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Progress is not being saved: %1 cannot be written just now; Fivora keeps trying</source>
        <translation>La progression n’est pas enregistrée : %1 ne peut pas être écrit pour l’instant ; Fivora continue d’essayer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress is saved again</source>
        <translation>La progression est de nouveau enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This game was saved by a newer Fivora: play on, but nothing will be saved</source>
        <translation>Cette partie a été enregistrée par une version plus récente de Fivora : vous pouvez jouer, mais rien ne sera enregistré</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The saved game and the record could not be read; the file is kept as %1</source>
        <translation>La partie enregistrée et le palmarès n’ont pas pu être lus ; le fichier est conservé sous le nom %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The saved file was repaired; the old one is kept as %1</source>
        <translation>Le fichier enregistré a été réparé ; l’ancien est conservé sous le nom %1</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>&quot;%1&quot; is no challenge code: the level is easy, medium, hard or expert</source>
        <extracomment>%1 is what the player typed. easy, medium, hard and expert are written in codes as they are here, in every language: keep them in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de défi&#xa0;: le niveau est easy, medium, hard ou expert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: the seed is a number from 0 to 99999</source>
        <extracomment>%1 is what the player typed. The seed is the number at the end of a code.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de défi&#xa0;: la graine est un nombre de 0 à 99999</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>the text holds no board</source>
        <translation>le texte ne contient aucun plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too long for a board</source>
        <translation>trop long pour un plateau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is no board: at most 20 squares a side and 64 in all</source>
        <extracomment>%1 is the size of the pasted board, rows by columns, such as 21x3.</extracomment>
        <translation>%1 n&apos;est pas un plateau&#xa0;: au plus 20 cases de côté et 64 en tout</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n lines, expected %1</source>
        <translation>
            <numerusform>%n ligne, %1 attendues</numerusform>
            <numerusform>%n lignes, %1 attendues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%1: %2 squares, mark %n holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1&#xa0;: %2 cases, marquez %n trou avec &apos;#&apos;</numerusform>
            <numerusform>%1&#xa0;: %2 cases, marquez %n trous avec &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %2 open squares, mark %n more holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1&#xa0;: %2 cases libres, marquez encore %n trou avec &apos;#&apos;</numerusform>
            <numerusform>%1&#xa0;: %2 cases libres, marquez encore %n trous avec &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %n open squares, expected 60</source>
        <translation>
            <numerusform>%1&#xa0;: %n case libre, 60 attendues</numerusform>
            <numerusform>%1&#xa0;: %n cases libres, 60 attendues</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 found</source>
        <translation>Trouvées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 found</source>
        <translation>Trouvées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best time: %1</source>
        <translation>Meilleur temps&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time: none yet</source>
        <translation>Meilleur temps&#xa0;: aucun pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The saved game could not be read; the file is kept as %1</source>
        <translation>La partie enregistrée n&apos;a pas pu être lue&#xa0;; le fichier est conservé sous le nom %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress cannot be saved: %1 cannot be written</source>
        <translation>La progression ne peut pas être enregistrée&#xa0;: impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>New challenge</source>
        <translation>Nouveau défi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A challenge on this board, with one way to finish:</source>
        <translation>Un défi sur ce plateau, avec une seule façon de terminer&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Easy: %n pieces to place</source>
        <extracomment>The easiest difficulty level of a new challenge, and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Facile&#xa0;: %n pièce à placer</numerusform>
            <numerusform>Facile&#xa0;: %n pièces à placer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Medium: %n pieces to place</source>
        <extracomment>The second difficulty level of a new challenge, and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Moyen&#xa0;: %n pièce à placer</numerusform>
            <numerusform>Moyen&#xa0;: %n pièces à placer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hard: %n pieces to place</source>
        <extracomment>The third difficulty level of a new challenge (hard to solve, not a hard surface), and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Difficile&#xa0;: %n pièce à placer</numerusform>
            <numerusform>Difficile&#xa0;: %n pièces à placer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Expert: %n or more pieces to place</source>
        <extracomment>The hardest difficulty level of a new challenge, and the fewest pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Expert&#xa0;: %n pièce ou plus à placer</numerusform>
            <numerusform>Expert&#xa0;: %n pièces ou plus à placer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Daily challenge</source>
        <translation>Défi du jour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenge from code</source>
        <translation>Défi à partir d&apos;un code</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The challenge&apos;s code, such as 6x10-hard-48213:</source>
        <translation>Le code du défi, par exemple 6x10-hard-48213&#xa0;:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No challenge on this board: it has no solution</source>
        <translation>Aucun défi sur ce plateau&#xa0;: il n&apos;a pas de solution</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose 4 holes first</source>
        <translation>Choisissez d&apos;abord 4 trous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Challenge %1</source>
        <extracomment>The status bar while a challenge is on the board: %1 is its code, such as 6x10-hard-48213.</extracomment>
        <translation>Défi %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Daily %1: %2</source>
        <extracomment>The status bar while the daily challenge is on the board: %1 is its day, such as 2026-03-14; %2 is its code.</extracomment>
        <translation>Défi du %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Challenge solved in %1, with help. Daily: %n days in a row</source>
        <extracomment>%1 is the time spent, such as 3:25; the player had help, such as a hint. The daily challenge has now been solved %n days in a row.</extracomment>
        <translation>
            <numerusform>Défi résolu en %1, avec aide. Défi du jour&#xa0;: %n jour d&apos;affilée</numerusform>
            <numerusform>Défi résolu en %1, avec aide. Défi du jour&#xa0;: %n jours d&apos;affilée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Challenge solved in %1. Daily: %n days in a row</source>
        <extracomment>%1 is the time spent, such as 3:25. The daily challenge has now been solved %n days in a row.</extracomment>
        <translation>
            <numerusform>Défi résolu en %1. Défi du jour&#xa0;: %n jour d&apos;affilée</numerusform>
            <numerusform>Défi résolu en %1. Défi du jour&#xa0;: %n jours d&apos;affilée</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Challenge solved in %1, with help</source>
        <extracomment>%1 is the time spent, such as 3:25; the player had help, such as a hint.</extracomment>
        <translation>Défi résolu en %1, avec aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Challenge solved in %1</source>
        <extracomment>%1 is the time spent, such as 3:25.</extracomment>
        <translation>Défi résolu en %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solutions found</source>
        <translation>Solutions trouvées</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No way to finish: the %1 blocks every solution</source>
        <extracomment>%1 is a piece&apos;s letter: &quot;the X&quot;.</extracomment>
        <translation>Aucune façon de terminer&#xa0;: le %1 bloque toutes les solutions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No way to finish: the %1 and the %2 block every solution</source>
        <extracomment>%1 and %2 are pieces&apos; letters: &quot;the L and the P&quot;.</extracomment>
        <translation>Aucune façon de terminer&#xa0;: le %1 et le %2 bloquent toutes les solutions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No way to finish: %1 block every solution</source>
        <extracomment>%1 is a list of pieces&apos; letters: &quot;L, P, X&quot;.</extracomment>
        <translation>Aucune façon de terminer&#xa0;: %1 bloquent toutes les solutions</translation>
    </message>
    <message>
        <location line="-334"/>
        <source>It does not fit here: a square is a hole</source>
        <translation>Elle ne tient pas ici&#xa0;: une case est un trou</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The %1 is locked: it belongs to the challenge</source>
        <extracomment>%1 is a piece&apos;s letter, such as X; the piece is a pentomino.</extracomment>
        <translation>La pièce %1 est verrouillée&#xa0;: elle fait partie du défi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four holes are chosen: click one to move it</source>
        <extracomment>&quot;one&quot; and &quot;it&quot; are a hole; a click on a hole makes it a square again.</extracomment>
        <translation>Quatre trous sont choisis&#xa0;: cliquez sur l&apos;un d&apos;eux pour le déplacer</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>line %1, column %2: &apos;%3&apos; is not a shape letter</source>
        <extracomment>Where the pasted board goes wrong: %3 is the character found there.</extracomment>
        <translation>ligne %1, colonne %2&#xa0;: &apos;%3&apos; n&apos;est pas une lettre de pièce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1, column %2: byte 0x%3 is not a shape letter</source>
        <extracomment>Where the pasted board goes wrong: %3 is the code of the byte found there, in hexadecimal, such as 09.</extracomment>
        <translation>ligne %1, colonne %2&#xa0;: l&apos;octet 0x%3 n&apos;est pas une lettre de pièce</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>line %1: %n characters, expected %2</source>
        <extracomment>Line %1 of the pasted board has %n characters, where each line of the board has %2.</extracomment>
        <translation>
            <numerusform>ligne %1&#xa0;: %n caractère, %2 attendus</numerusform>
            <numerusform>ligne %1&#xa0;: %n caractères, %2 attendus</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: too many lines, expected %2</source>
        <extracomment>Line %1 of the pasted board is one more than the board&apos;s %2 lines.</extracomment>
        <translation>ligne %1&#xa0;: trop de lignes, %2 attendues</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>line %1, column %2: letter %3: %n cells, expected 5</source>
        <extracomment>The piece with letter %3, starting at line %1, column %2 of the pasted board, has %n squares instead of 5.</extracomment>
        <translation>
            <numerusform>ligne %1, colonne %2&#xa0;: lettre %3&#xa0;: %n case, 5 attendues</numerusform>
            <numerusform>ligne %1, colonne %2&#xa0;: lettre %3&#xa0;: %n cases, 5 attendues</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1, column %2: letter %3: its cells do not form the %3</source>
        <extracomment>The five squares of letter %3, starting at line %1, column %2 of the pasted board, do not make the shape of that piece.</extracomment>
        <translation>ligne %1, colonne %2&#xa0;: lettre %3&#xa0;: ses cases ne forment pas le %3</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&quot;%1&quot; is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213</source>
        <extracomment>%1 is what the player typed. BOARD-LEVEL-SEED names the three parts of a code.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de défi&#xa0;: le format attendu est PLATEAU-NIVEAU-GRAINE, par exemple 6x10-hard-48213</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: no board of 60 open squares</source>
        <extracomment>%1 is what the player typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de défi&#xa0;: son plateau n&apos;a pas 60 cases libres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: write the board as %2</source>
        <extracomment>%1 is what the player typed; %2 is the board as codes write it, in lower case, such as 6x10.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de défi&#xa0;: écrivez le plateau sous la forme %2</translation>
    </message>
</context>
</TS>
