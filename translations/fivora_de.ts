<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TDlgAbout</name>
    <message>
        <location filename="../src/ui/about.cpp" line="+56"/>
        <source>About</source>
        <translation>Über Fivora</translation>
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
        <translation>von den Fivora-Entwicklern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>© 2026, MIT licence</source>
        <translation>© 2026, MIT-Lizenz</translation>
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
        <translation>&lt;/b&gt; oder &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The goal</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit all twelve pentominoes into the board, without gaps or overlaps. Every piece is five squares; together they cover the 60 squares of the board. Holes are no part of the board: no piece goes on them. When the twelfth piece goes down, the status bar tells you which of the board&apos;s solutions you found.</source>
        <translation>Legen Sie alle zwölf Pentominos ohne Lücken und Überlappungen auf das Brett. Jedes Teil besteht aus fünf Feldern; zusammen bedecken sie die 60 Felder des Bretts. Löcher gehören nicht zum Brett: Auf ihnen liegt kein Teil. Sobald das zwölfte Teil liegt, zeigt die Statusleiste, welche der Lösungen des Bretts Sie gefunden haben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With the mouse</source>
        <translation>Mit der Maus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a piece&apos;s button in the toolbar to take the piece: it hangs at the pointer once the pointer moves over the window.</source>
        <translation>Klicken Sie in der Werkzeugleiste auf die Schaltfläche eines Teils, um es zu nehmen: Es hängt am Mauszeiger, sobald dieser über das Fenster fährt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Left button&lt;/b&gt;: put the piece down where all five squares are free and inside the board. On a piece on the board, any button picks it up.</source>
        <translation>&lt;b&gt;Linke Taste&lt;/b&gt;: das Teil dort ablegen, wo alle fünf Felder frei sind und auf dem Brett liegen. Über einem Teil auf dem Brett hebt jede Taste es auf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Right button&lt;/b&gt;: turn the piece a quarter turn clockwise.</source>
        <translation>&lt;b&gt;Rechte Taste&lt;/b&gt;: das Teil um eine Vierteldrehung im Uhrzeigersinn drehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Middle button&lt;/b&gt;: flip the piece over.</source>
        <translation>&lt;b&gt;Mittlere Taste&lt;/b&gt;: das Teil spiegeln.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With the keys</source>
        <translation>Mit der Tastatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;X I T U V W P Z L Y N F&lt;/b&gt;: take that piece; it shows in the middle of the board. The letter of a piece on the board picks it up where it lies. The letter of another piece gives back the one you carry and takes that one.</source>
        <translation>&lt;b&gt;X I T U V W P Z L Y N F&lt;/b&gt;: dieses Teil nehmen; es erscheint in der Mitte des Bretts. Der Buchstabe eines Teils auf dem Brett hebt es dort auf, wo es liegt. Der Buchstabe eines anderen Teils legt das Teil, das Sie tragen, zurück und nimmt stattdessen jenes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;: move the piece by one square; it stays on the board.</source>
        <translation>&lt;b&gt;Pfeiltasten&lt;/b&gt;: das Teil um ein Feld verschieben; es bleibt auf dem Brett.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;R&lt;/b&gt;: turn it a quarter turn clockwise. &lt;b&gt;M&lt;/b&gt;: flip it over.</source>
        <translation>&lt;b&gt;R&lt;/b&gt;: es um eine Vierteldrehung im Uhrzeigersinn drehen. &lt;b&gt;M&lt;/b&gt;: es spiegeln.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Return&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;: put it down. Where it does not fit, it stays with you, and the status bar says why: a square is taken, or it goes off the board.</source>
        <translation>&lt;b&gt;Eingabe&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt; oder &lt;b&gt;Leertaste&lt;/b&gt;: es ablegen. Wo es nicht passt, bleibt es bei Ihnen, und die Statusleiste nennt den Grund: Ein Feld ist belegt, oder es ragt über das Brett hinaus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Escape&lt;/b&gt;: give it back to the toolbar.</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt;: es in die Werkzeugleiste zurücklegen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: undo. &lt;b&gt;%2&lt;/b&gt;: redo.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: rückgängig. &lt;b&gt;%2&lt;/b&gt;: wiederherstellen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: a hint. The first shows where the next piece goes; the second puts it there, outlined until your next move. On a board that cannot be finished, the pieces that block every solution are named and outlined.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: ein Tipp. Der erste zeigt, wohin das nächste Teil gehört; der zweite legt es dorthin, umrandet bis zu Ihrem nächsten Zug. Auf einem Brett, das sich nicht mehr lösen lässt, werden die Teile genannt und umrandet, die jede Lösung versperren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: copy the board as text. &lt;b&gt;%2&lt;/b&gt;: paste a board. &lt;b&gt;%3&lt;/b&gt;: the solutions found. &lt;b&gt;%4&lt;/b&gt;: a new challenge. &lt;b&gt;%5&lt;/b&gt;: this help.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: das Brett als Text kopieren. &lt;b&gt;%2&lt;/b&gt;: ein Brett einfügen. &lt;b&gt;%3&lt;/b&gt;: die gefundenen Lösungen. &lt;b&gt;%4&lt;/b&gt;: eine neue Herausforderung. &lt;b&gt;%5&lt;/b&gt;: diese Hilfe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drop zone</source>
        <translation>Die Ablagezone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A left click anywhere right of the board gives the carried piece back to the toolbar, as Escape or a click on its own button does.</source>
        <translation>Ein Linksklick irgendwo rechts vom Brett legt das getragene Teil in die Werkzeugleiste zurück, genau wie Esc oder ein Klick auf seine eigene Schaltfläche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The menus</source>
        <translation>Die Menüs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Grid&lt;/b&gt;: a board of 3&amp;times;20, 4&amp;times;15, 5&amp;times;12 or 6&amp;times;10 squares, or of 8&amp;times;8 with four holes: a 2&amp;times;2 hole in the centre, the corners, four single holes, or holes of your choice; it starts empty. To choose holes, click four squares (a click on a hole takes it back), or move with the arrow keys and press Space; then play.</source>
        <translation>&lt;b&gt;Brett&lt;/b&gt;: ein Brett aus 3&amp;times;20, 4&amp;times;15, 5&amp;times;12 oder 6&amp;times;10 Feldern oder aus 8&amp;times;8 Feldern mit vier Löchern: ein 2&amp;times;2-Loch in der Mitte, die Ecken, vier einzelne Löcher oder Löcher nach Wahl; es beginnt leer. Um Löcher zu wählen, klicken Sie auf vier Felder (ein Klick auf ein Loch nimmt es zurück) oder bewegen Sie sich mit den Pfeiltasten und drücken Sie die Leertaste; dann kann es losgehen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Manipulate&lt;/b&gt;: turn, flip or remove the piece you last turned or flipped.</source>
        <translation>&lt;b&gt;Teil&lt;/b&gt;: das zuletzt gedrehte oder gespiegelte Teil drehen, spiegeln oder entfernen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Play&lt;/b&gt;: undo, redo, or restart with an empty board; a hint (one more piece where a solution has it), the whole solution, the number of ways the board can still be finished, and the board copied as text. Paste board puts a board copied as text on the board, its pieces and holes with it (as &lt;tt&gt;fivora-solve&lt;/tt&gt; writes it: &lt;tt&gt;.&lt;/tt&gt; an empty square, &lt;tt&gt;#&lt;/tt&gt; a hole, a piece&apos;s letter for its squares). Show timer, Show letters (each piece&apos;s letter on its squares) and Solutions found (the solutions of this board you have found).</source>
        <translation>&lt;b&gt;Spiel&lt;/b&gt;: rückgängig, wiederherstellen oder mit leerem Brett neu starten; ein Tipp (ein weiteres Teil dort, wo eine Lösung es vorsieht), die ganze Lösung, die Zahl der Lösungswege, die dem Brett noch bleiben, und das Brett als Text kopieren. Brett einfügen legt ein als Text kopiertes Brett auf, mitsamt seinen Teilen und Löchern (so wie &lt;tt&gt;fivora-solve&lt;/tt&gt; es schreibt: &lt;tt&gt;.&lt;/tt&gt; ein leeres Feld, &lt;tt&gt;#&lt;/tt&gt; ein Loch, der Buchstabe eines Teils für dessen Felder). Zeit anzeigen, Buchstaben anzeigen (der Buchstabe jedes Teils auf seinen Feldern) und Gefundene Lösungen (die Lösungen dieses Bretts, die Sie gefunden haben).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Help&lt;/b&gt;: this help, the language, and About.</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;: diese Hilfe, die Sprache und Über Fivora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenges</source>
        <translation>Herausforderungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A challenge puts some pieces down and locks them: a dot marks their squares, and nothing moves them. Place the others: there is exactly one way. New challenge makes one on your board at the level you choose; the daily challenge is the same for every player that day; a challenge&apos;s code, shown in the status bar, brings it back anywhere.</source>
        <translation>Eine Herausforderung legt einige Teile ab und fixiert sie: Ein Punkt markiert ihre Felder, und nichts bewegt sie. Legen Sie die übrigen: Es gibt genau einen Lösungsweg. Neue Herausforderung erstellt eine auf Ihrem Brett im gewählten Schwierigkeitsgrad; die tägliche Herausforderung ist an jedem Tag für alle Spieler dieselbe; der Code einer Herausforderung, der in der Statusleiste steht, holt sie überall zurück.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The pieces</source>
        <translation>Die Teile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TDlgSolutions</name>
    <message>
        <location filename="../src/ui/solutions.cpp" line="+76"/>
        <location line="+40"/>
        <source>Solutions found</source>
        <translation>Gefundene Lösungen</translation>
    </message>
</context>
<context>
    <name>TFormPento</name>
    <message>
        <location filename="../src/ui/Language.cpp" line="+38"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../src/ui/main.cpp" line="+196"/>
        <source>FormPento</source>
        <translation>FormPento</translation>
    </message>
    <message>
        <location filename="../src/ui/Menus.cpp" line="+59"/>
        <source>&amp;Grid</source>
        <translation>&amp;Brett</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New grid size</source>
        <translation>Neue Brettgröße</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>8x8, &amp;centre hole</source>
        <translation>8x8, Loch in der &amp;Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;no corners</source>
        <translation>8x8, &amp;ohne Ecken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;four holes</source>
        <translation>8x8, &amp;vier Löcher</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>8x8, &amp;holes of your choice…</source>
        <translation>8x8, Löcher nach &amp;Wahl…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose four holes, then play</source>
        <translation>Vier Löcher wählen, dann spielen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Manipulate</source>
        <translation>&amp;Teil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manipulate the pentomino that is selected</source>
        <translation>Das gewählte Pentomino bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate it by 90° clockwise</source>
        <translation>Um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Flip</source>
        <translation>&amp;Spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip it horizontally by 180°</source>
        <translation>Horizontal spiegeln (um 180° umklappen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove from the grid</source>
        <translation>Vom Brett nehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take back the last move</source>
        <translation>Den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the move taken back again</source>
        <translation>Den zurückgenommenen Zug erneut ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Res&amp;tart</source>
        <translation>Neu &amp;starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take every piece off the board</source>
        <translation>Alle Teile vom Brett nehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put one more piece down where a solution has it</source>
        <translation>Ein weiteres Teil dort ablegen, wo eine Lösung es vorsieht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill the board with a solution that keeps the pieces on it</source>
        <translation>Das Brett mit einer Lösung füllen, die die liegenden Teile beibehält</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;ways to finish</source>
        <translation>Lösungs&amp;wege anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count the ways to finish the board after every move</source>
        <translation>Nach jedem Zug die Lösungswege des Bretts zählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy board</source>
        <translation>Brett &amp;kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the board as text, as fivora-solve reads it</source>
        <translation>Das Brett als Text kopieren, so wie fivora-solve es liest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste board</source>
        <translation>Brett &amp;einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the board copied as text on the board, its pieces and holes with it</source>
        <translation>Das als Text kopierte Brett auflegen, mitsamt seinen Teilen und Löchern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;timer</source>
        <translation>&amp;Zeit anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the time spent on this board since it was last empty</source>
        <translation>Die Zeit anzeigen, die Sie an diesem Brett verbracht haben, seit es zuletzt leer war</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;letters</source>
        <translation>&amp;Buchstaben anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show each piece&apos;s letter on every square of it</source>
        <translation>Den Buchstaben jedes Teils auf jedem seiner Felder anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solutions &amp;found</source>
        <translation>&amp;Gefundene Lösungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The solutions of this board you have found, each to put on the board</source>
        <translation>Die Lösungen dieses Bretts, die Sie gefunden haben; jede lässt sich auf das Brett legen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New challenge…</source>
        <translation>&amp;Neue Herausforderung…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some pieces locked on this board, the others to place: one way to finish</source>
        <translation>Einige Teile auf diesem Brett fixiert, die übrigen zu legen: genau ein Lösungsweg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Daily challenge</source>
        <translation>Tägliche Her&amp;ausforderung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s challenge, the same for every player</source>
        <translation>Die Herausforderung von heute, für alle Spieler dieselbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge from c&amp;ode…</source>
        <translation>Herausforderung aus &amp;Code…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The challenge a code names</source>
        <translation>Die Herausforderung zu einem Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The goal, the mouse buttons, the keys and the menus</source>
        <translation>Ziel, Maustasten, Tastatur und Menüs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the game</source>
        <translation>Die Sprache des Spiels</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;About</source>
        <translation>&amp;Über Fivora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About this software</source>
        <translation>Über diese Software</translation>
    </message>
</context>
<context>
    <name>TPage</name>
    <message>
        <location filename="../src/ui/PageWords.h" line="+11"/>
        <source>Menu</source>
        <extracomment>The accessible name of the page&apos;s menu bar.</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pieces</source>
        <extracomment>The accessible name of the row of piece buttons above the board.</extracomment>
        <translation>Teile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves</source>
        <extracomment>The accessible name of the row of buttons under the board: turn, flip, undo, redo, hint.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora is starting…</source>
        <extracomment>In the status line while the page loads the game, before the board shows.</extracomment>
        <translation>Fivora startet…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora could not start: %1</source>
        <extracomment>Shown when the page cannot start the game; %1 is the browser&apos;s error, in English.</extracomment>
        <translation>Fivora konnte nicht starten: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora ran into an error: %1</source>
        <extracomment>Shown when the game stops on an error; %1 is the browser&apos;s error, in English.</extracomment>
        <translation>Fivora ist auf einen Fehler gestoßen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it without doing anything.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>A dialog&apos;s button that closes a text to read.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board&apos;s text, as Copy board writes it:</source>
        <extracomment>Above the field where the player pastes a board copied as text.</extracomment>
        <translation>Der Text des Bretts, wie „Brett kopieren“ ihn schreibt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board as text, to copy:</source>
        <extracomment>Above the board as text, shown when the page may not write to the clipboard.</extracomment>
        <translation>Das Brett als Text, zum Kopieren:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board is copied as text</source>
        <extracomment>In the status line, after Copy board.</extracomment>
        <translation>Das Brett ist als Text kopiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Fivora</source>
        <translation>Über Fivora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora: fit the twelve pentominoes into the board. The same game as the desktop program, in the browser.</source>
        <translation>Fivora: Legen Sie die zwölf Pentominos auf das Brett. Dasselbe Spiel wie das Desktop-Programm, im Browser.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By touch</source>
        <extracomment>A heading of How to play: playing on a touch screen.</extracomment>
        <translation>Per Berührung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap a piece&apos;s button to take the piece, then drag it over the board: it is drawn above your finger. Lift your finger to put it down where it fits.</source>
        <translation>Tippen Sie auf die Schaltfläche eines Teils, um es zu nehmen, und ziehen Sie es dann über das Brett: Es wird über Ihrem Finger gezeichnet. Heben Sie den Finger, um es dort abzulegen, wo es passt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tap the carried piece to turn it; the buttons under the board flip it, undo, redo and give a hint.</source>
        <translation>Tippen Sie auf das gehaltene Teil, um es zu drehen; die Schaltflächen unter dem Brett spiegeln es, machen rückgängig, wiederholen und geben einen Tipp.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A challenge&apos;s code is in the page&apos;s address too: share the link and a friend gets the same challenge.</source>
        <extracomment>In How to play, after what the desktop says of challenges.</extracomment>
        <translation>Der Code einer Herausforderung steht auch in der Adresse der Seite: Teilen Sie den Link, und ein Freund bekommt dieselbe Herausforderung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s storage</source>
        <extracomment>Where the page keeps progress; it fills the %1 of &quot;Progress cannot be saved: %1 cannot be written&quot;.</extracomment>
        <translation>der Speicher des Browsers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora is open in another tab: progress here is not kept</source>
        <translation>Fivora ist in einem anderen Tab geöffnet: Der Fortschritt hier wird nicht behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep progress in this tab</source>
        <extracomment>A button in the status line that takes the saved game over from another tab.</extracomment>
        <translation>Fortschritt in diesem Tab behalten</translation>
    </message>
</context>
<context>
    <name>TTexts</name>
    <message>
        <location filename="../src/ui/Texts.cpp" line="+31"/>
        <source>Croix</source>
        <extracomment>The name of the pentomino shaped like an X, a plus sign of five squares: a cross.</extracomment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barre</source>
        <extracomment>The name of the pentomino shaped like an I, five squares in a straight line: a bar.</extracomment>
        <translation>Balken</translation>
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
        <translation>Brücke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coin</source>
        <extracomment>The name of the pentomino shaped like a V, two arms of three squares at a right angle: a corner.</extracomment>
        <translation>Winkel</translation>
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
        <translation>Block</translation>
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
        <translation>Krücke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baillonette</source>
        <extracomment>The name of the pentomino shaped like an N, lines of two and three squares side by side, offset: a bayonet.</extracomment>
        <translation>Bajonett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaise</source>
        <extracomment>The name of the pentomino shaped like an F: a chair.</extracomment>
        <translation>Stuhl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Take the pentomino : %1 : %2</source>
        <extracomment>The status bar over a piece&apos;s button: %1 is the piece&apos;s number, %2 its name, such as Croix.</extracomment>
        <translation>Pentomino %1 nehmen: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manipulate the pentomino : %1 : %2</source>
        <extracomment>The status bar while a piece is carried: %1 is the piece&apos;s number, %2 its name, such as Croix.</extracomment>
        <translation>Pentomino %1 bearbeiten: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (key %1)</source>
        <extracomment>A piece button&apos;s tooltip: %1 is the piece&apos;s letter, which is also the key that takes it.</extracomment>
        <translation>%1 (Taste %1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2: on the board</source>
        <extracomment>What a screen reader reads of a piece&apos;s button: %1 is its letter, %2 its name, such as Croix.</extracomment>
        <translation>%1, %2: auf dem Brett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: in the toolbar</source>
        <extracomment>What a screen reader reads of a piece&apos;s button: %1 is its letter, %2 its name, such as Croix.</extracomment>
        <translation>%1, %2: in der Werkzeugleiste</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 by %2 board, %n pieces placed</source>
        <extracomment>What a screen reader reads of the board: %1 rows by %2 columns of squares.</extracomment>
        <translation>
            <numerusform>Brett %1 mal %2, %n Teil gelegt</numerusform>
            <numerusform>Brett %1 mal %2, %n Teile gelegt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to quit ?</source>
        <translation>Möchten Sie das Spiel beenden?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Application</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Finds and your last moves are not saved yet: wait, or quit without them?</source>
        <extracomment>Asked after the player said yes to quitting, while the saved file cannot be written yet.</extracomment>
        <translation>Gefundene Lösungen und Ihre letzten Züge sind noch nicht gespeichert: warten oder ohne sie beenden?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wait</source>
        <extracomment>A button: the program waits until what is not saved yet is saved.</extracomment>
        <translation>Warten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quit without them</source>
        <extracomment>A button: the program quits at once, without what is not saved yet.</extracomment>
        <translation>Ohne sie beenden</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n finds</source>
        <extracomment>What is not saved yet: finds are the solutions the player found on a board.</extracomment>
        <translation>
            <numerusform>%n gefundene Lösung</numerusform>
            <numerusform>%n gefundene Lösungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n solved challenges</source>
        <translation>
            <numerusform>%n gelöste Herausforderung</numerusform>
            <numerusform>%n gelöste Herausforderungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n preferences</source>
        <extracomment>What is not saved yet: the options, the language, the window&apos;s place.</extracomment>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the game</source>
        <extracomment>What is not saved yet: the game on the board.</extracomment>
        <translation>das Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not saved yet: %1.</source>
        <extracomment>%1 lists what is not saved yet, such as &quot;1 find and the game&quot;.</extracomment>
        <translation>Noch nicht gespeichert: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fivora is writing it now.</source>
        <translation>Fivora schreibt es gerade.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program is using the saved file; Fivora keeps trying.</source>
        <translation>Ein anderes Programm verwendet die gespeicherte Datei; Fivora versucht es weiter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full; Fivora keeps trying.</source>
        <translation>Der Datenträger ist voll; Fivora versucht es weiter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved file cannot be written; Fivora keeps trying.</source>
        <translation>Die gespeicherte Datei kann nicht geschrieben werden; Fivora versucht es weiter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved file could not be written; Fivora keeps trying.</source>
        <translation>Die gespeicherte Datei konnte nicht geschrieben werden; Fivora versucht es weiter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game&apos;s last moves</source>
        <extracomment>What is lost: the steps of the game since it was last saved.</extracomment>
        <translation>die letzten Züge des Spiels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quit without saving %1</source>
        <extracomment>A line of the program&apos;s log; %1 lists what is lost, such as &quot;1 find and the game&apos;s last moves&quot;.</extracomment>
        <translation>beendet, ohne %1 zu speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change grid ?</source>
        <translation>Das Brett wechseln?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <extracomment>The caption of the question whether to change to another board.</extracomment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace the board ?</source>
        <translation>Das Brett ersetzen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste board</source>
        <translation>Brett einfügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop zone</source>
        <extracomment>The place right of the board where a carried piece is dropped to give it back.</extracomment>
        <translation>Ablagezone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>drop pentominos here to unregister them from the board</source>
        <translation>Pentominos hier ablegen, um sie vom Brett zu nehmen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not allocate.</source>
        <translation>Speicher konnte nicht reserviert werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insuffisant Memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fivora could not start.</source>
        <translation>Fivora konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No way to finish: take a piece off</source>
        <translation>Kein Lösungsweg: Nehmen Sie ein Teil weg</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The solver ran out of memory</source>
        <translation>Dem Löser ist der Speicher ausgegangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: a square is taken</source>
        <translation>Passt hier nicht: Ein Feld ist belegt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: it goes off the board</source>
        <translation>Passt hier nicht: Es ragt über das Brett hinaus</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Solved: solution %1 of %2</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions.</extracomment>
        <translation>Gelöst: Lösung %1 von %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solved: solution %1 of %2, new! %3 found</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions; the player had not found it before, and has now found %3 of them.</extracomment>
        <translation>Gelöst: Lösung %1 von %2, neu! %3 gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solved: solution %1 of %2, found before</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions; the player had found it before.</extracomment>
        <translation>Gelöst: Lösung %1 von %2, schon früher gefunden</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%Ln ways to finish</source>
        <translation>
            <numerusform>%Ln Lösungsweg</numerusform>
            <numerusform>%Ln Lösungswege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Choose 4 holes: %n left</source>
        <translation>
            <numerusform>Wählen Sie 4 Löcher: noch %n</numerusform>
            <numerusform>Wählen Sie 4 Löcher: noch %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No solution: move a hole</source>
        <translation>Keine Lösung: Verschieben Sie ein Loch</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln solutions</source>
        <translation>
            <numerusform>%Ln Lösung</numerusform>
            <numerusform>%Ln Lösungen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the finds could not be read</source>
        <translation>die Funde konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the challenges could not be read</source>
        <translation>die Herausforderungen konnten nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %Ln finds kept</source>
        <extracomment>Part of &quot;The record was damaged: %1&quot;: %1 finds were kept of the %n that the damaged file held.</extracomment>
        <translation>
            <numerusform>%1 von %Ln Fund behalten</numerusform>
            <numerusform>%1 von %Ln Funden behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %Ln challenges kept</source>
        <extracomment>Part of &quot;The record was damaged: %1&quot;: %1 challenges were kept of the %n that the damaged file held.</extracomment>
        <translation>
            <numerusform>%1 von %Ln Herausforderung behalten</numerusform>
            <numerusform>%1 von %Ln Herausforderungen behalten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record could not be read; the file is kept as %1</source>
        <translation>Die Bilanz konnte nicht gelesen werden; die Datei wird als %1 aufbewahrt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The saved game could not be read and the record was damaged: %1 and %2; the file is kept as %3</source>
        <extracomment>%1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.</extracomment>
        <translation>Das gespeicherte Spiel konnte nicht gelesen werden, und die Bilanz war beschädigt: %1 und %2; die Datei wird als %3 aufbewahrt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record was damaged: %1 and %2; the file is kept as %3</source>
        <extracomment>%1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.</extracomment>
        <translation>Die Bilanz war beschädigt: %1 und %2; die Datei wird als %3 aufbewahrt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved game could not be read and the record was damaged: %1; the file is kept as %2</source>
        <extracomment>%1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.</extracomment>
        <translation>Das gespeicherte Spiel konnte nicht gelesen werden, und die Bilanz war beschädigt: %1; die Datei wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The record was damaged: %1; the file is kept as %2</source>
        <extracomment>%1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.</extracomment>
        <translation>Die Bilanz war beschädigt: %1; die Datei wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Progress is not being saved: %1 cannot be written just now; Fivora keeps trying</source>
        <translation>Der Fortschritt wird nicht gespeichert: %1 kann gerade nicht beschrieben werden; Fivora versucht es weiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress is saved again</source>
        <translation>Der Fortschritt wird wieder gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This game was saved by a newer Fivora: play on, but nothing will be saved</source>
        <translation>Dieses Spiel wurde von einer neueren Fivora-Version gespeichert: Sie können spielen, aber nichts wird gespeichert</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The saved game and the record could not be read; the file is kept as %1</source>
        <translation>Das gespeicherte Spiel und die Bilanz konnten nicht gelesen werden; die Datei wird als %1 aufbewahrt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The saved file was repaired; the old one is kept as %1</source>
        <translation>Die gespeicherte Datei wurde repariert; die alte wird als %1 aufbewahrt</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>&quot;%1&quot; is no challenge code: the level is easy, medium, hard or expert</source>
        <extracomment>%1 is what the player typed. easy, medium, hard and expert are written in codes as they are here, in every language: keep them in English.</extracomment>
        <translation>„%1“ ist kein Herausforderungscode: Die Stufe ist easy, medium, hard oder expert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: the seed is a number from 0 to 99999</source>
        <extracomment>%1 is what the player typed. The seed is the number at the end of a code.</extracomment>
        <translation>„%1“ ist kein Herausforderungscode: Der Startwert ist eine Zahl von 0 bis 99999</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>the text holds no board</source>
        <translation>der Text enthält kein Brett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too long for a board</source>
        <translation>zu lang für ein Brett</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is no board: at most 20 squares a side and 64 in all</source>
        <extracomment>%1 is the size of the pasted board, rows by columns, such as 21x3.</extracomment>
        <translation>%1 ist kein Brett: höchstens 20 Felder pro Seite und 64 insgesamt</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n lines, expected %1</source>
        <translation>
            <numerusform>%n Zeile, erwartet: %1</numerusform>
            <numerusform>%n Zeilen, erwartet: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%1: %2 squares, mark %n holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1: %2 Felder, markieren Sie %n Loch mit &apos;#&apos;</numerusform>
            <numerusform>%1: %2 Felder, markieren Sie %n Löcher mit &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %2 open squares, mark %n more holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1: %2 freie Felder, markieren Sie %n weiteres Loch mit &apos;#&apos;</numerusform>
            <numerusform>%1: %2 freie Felder, markieren Sie %n weitere Löcher mit &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %n open squares, expected 60</source>
        <translation>
            <numerusform>%1: %n freies Feld, erwartet: 60</numerusform>
            <numerusform>%1: %n freie Felder, erwartet: 60</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 found</source>
        <translation>%1 von %2 gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best time: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time: none yet</source>
        <translation>Bestzeit: noch keine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The saved game could not be read; the file is kept as %1</source>
        <translation>Der gespeicherte Spielstand konnte nicht gelesen werden; die Datei bleibt als %1 erhalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress cannot be saved: %1 cannot be written</source>
        <translation>Der Fortschritt kann nicht gespeichert werden: %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>New challenge</source>
        <translation>Neue Herausforderung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A challenge on this board, with one way to finish:</source>
        <translation>Eine Herausforderung auf diesem Brett mit genau einem Lösungsweg:</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Easy: %n pieces to place</source>
        <extracomment>The easiest difficulty level of a new challenge, and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Leicht: %n Teil zu legen</numerusform>
            <numerusform>Leicht: %n Teile zu legen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Medium: %n pieces to place</source>
        <extracomment>The second difficulty level of a new challenge, and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Mittel: %n Teil zu legen</numerusform>
            <numerusform>Mittel: %n Teile zu legen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hard: %n pieces to place</source>
        <extracomment>The third difficulty level of a new challenge (hard to solve, not a hard surface), and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Schwer: %n Teil zu legen</numerusform>
            <numerusform>Schwer: %n Teile zu legen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Expert: %n or more pieces to place</source>
        <extracomment>The hardest difficulty level of a new challenge, and the fewest pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Experte: %n oder mehr Teile zu legen</numerusform>
            <numerusform>Experte: %n oder mehr Teile zu legen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Daily challenge</source>
        <translation>Tägliche Herausforderung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenge from code</source>
        <translation>Herausforderung aus Code</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The challenge&apos;s code, such as 6x10-hard-48213:</source>
        <translation>Der Code der Herausforderung, z. B. 6x10-hard-48213:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No challenge on this board: it has no solution</source>
        <translation>Keine Herausforderung auf diesem Brett: Es hat keine Lösung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose 4 holes first</source>
        <translation>Wählen Sie zuerst 4 Löcher</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Challenge %1</source>
        <extracomment>The status bar while a challenge is on the board: %1 is its code, such as 6x10-hard-48213.</extracomment>
        <translation>Herausforderung %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Daily %1: %2</source>
        <extracomment>The status bar while the daily challenge is on the board: %1 is its day, such as 2026-03-14; %2 is its code.</extracomment>
        <translation>Tägliche Herausforderung %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Challenge solved in %1, with help. Daily: %n days in a row</source>
        <extracomment>%1 is the time spent, such as 3:25; the player had help, such as a hint. The daily challenge has now been solved %n days in a row.</extracomment>
        <translation>
            <numerusform>Herausforderung gelöst in %1, mit Hilfe. Täglich: %n Tag in Folge</numerusform>
            <numerusform>Herausforderung gelöst in %1, mit Hilfe. Täglich: %n Tage in Folge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Challenge solved in %1. Daily: %n days in a row</source>
        <extracomment>%1 is the time spent, such as 3:25. The daily challenge has now been solved %n days in a row.</extracomment>
        <translation>
            <numerusform>Herausforderung gelöst in %1. Täglich: %n Tag in Folge</numerusform>
            <numerusform>Herausforderung gelöst in %1. Täglich: %n Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Challenge solved in %1, with help</source>
        <extracomment>%1 is the time spent, such as 3:25; the player had help, such as a hint.</extracomment>
        <translation>Herausforderung gelöst in %1, mit Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Challenge solved in %1</source>
        <extracomment>%1 is the time spent, such as 3:25.</extracomment>
        <translation>Herausforderung gelöst in %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solutions found</source>
        <translation>Gefundene Lösungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No way to finish: the %1 blocks every solution</source>
        <extracomment>%1 is a piece&apos;s letter: &quot;the X&quot;.</extracomment>
        <translation>Kein Lösungsweg: Das %1 versperrt jede Lösung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No way to finish: the %1 and the %2 block every solution</source>
        <extracomment>%1 and %2 are pieces&apos; letters: &quot;the L and the P&quot;.</extracomment>
        <translation>Kein Lösungsweg: Das %1 und das %2 versperren jede Lösung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No way to finish: %1 block every solution</source>
        <extracomment>%1 is a list of pieces&apos; letters: &quot;L, P, X&quot;.</extracomment>
        <translation>Kein Lösungsweg: %1 versperren jede Lösung</translation>
    </message>
    <message>
        <location line="-334"/>
        <source>It does not fit here: a square is a hole</source>
        <translation>Passt hier nicht: Ein Feld ist ein Loch</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The %1 is locked: it belongs to the challenge</source>
        <extracomment>%1 is a piece&apos;s letter, such as X; the piece is a pentomino.</extracomment>
        <translation>Das Teil %1 ist fixiert: Es gehört zur Herausforderung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four holes are chosen: click one to move it</source>
        <extracomment>&quot;one&quot; and &quot;it&quot; are a hole; a click on a hole makes it a square again.</extracomment>
        <translation>Vier Löcher sind gewählt: Klicken Sie auf eines, um es zu verschieben</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>line %1, column %2: &apos;%3&apos; is not a shape letter</source>
        <extracomment>Where the pasted board goes wrong: %3 is the character found there.</extracomment>
        <translation>Zeile %1, Spalte %2: &apos;%3&apos; ist kein Buchstabe eines Teils</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1, column %2: byte 0x%3 is not a shape letter</source>
        <extracomment>Where the pasted board goes wrong: %3 is the code of the byte found there, in hexadecimal, such as 09.</extracomment>
        <translation>Zeile %1, Spalte %2: Das Byte 0x%3 ist kein Buchstabe eines Teils</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>line %1: %n characters, expected %2</source>
        <extracomment>Line %1 of the pasted board has %n characters, where each line of the board has %2.</extracomment>
        <translation>
            <numerusform>Zeile %1: %n Zeichen, erwartet: %2</numerusform>
            <numerusform>Zeile %1: %n Zeichen, erwartet: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: too many lines, expected %2</source>
        <extracomment>Line %1 of the pasted board is one more than the board&apos;s %2 lines.</extracomment>
        <translation>Zeile %1: zu viele Zeilen, erwartet: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>line %1, column %2: letter %3: %n cells, expected 5</source>
        <extracomment>The piece with letter %3, starting at line %1, column %2 of the pasted board, has %n squares instead of 5.</extracomment>
        <translation>
            <numerusform>Zeile %1, Spalte %2: Buchstabe %3: %n Feld, erwartet: 5</numerusform>
            <numerusform>Zeile %1, Spalte %2: Buchstabe %3: %n Felder, erwartet: 5</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1, column %2: letter %3: its cells do not form the %3</source>
        <extracomment>The five squares of letter %3, starting at line %1, column %2 of the pasted board, do not make the shape of that piece.</extracomment>
        <translation>Zeile %1, Spalte %2: Buchstabe %3: Seine Felder bilden kein %3</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&quot;%1&quot; is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213</source>
        <extracomment>%1 is what the player typed. BOARD-LEVEL-SEED names the three parts of a code.</extracomment>
        <translation>„%1“ ist kein Herausforderungscode: Erwartet wird BRETT-STUFE-STARTWERT, z. B. 6x10-hard-48213</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: no board of 60 open squares</source>
        <extracomment>%1 is what the player typed.</extracomment>
        <translation>„%1“ ist kein Herausforderungscode: Das Brett hat keine 60 freien Felder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: write the board as %2</source>
        <extracomment>%1 is what the player typed; %2 is the board as codes write it, in lower case, such as 6x10.</extracomment>
        <translation>„%1“ ist kein Herausforderungscode: Schreiben Sie das Brett als %2</translation>
    </message>
</context>
</TS>
