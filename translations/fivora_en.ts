<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TDlgAbout</name>
    <message>
        <location filename="../src/ui/about.cpp" line="+54"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by the Fivora developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>© 2026, MIT licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgHowToPlay</name>
    <message>
        <location filename="../src/ui/howtoplay.cpp" line="+110"/>
        <source>&lt;/b&gt; or &lt;b&gt;</source>
        <extracomment>Between two keys that do the same: &quot;Ctrl+Y or Ctrl+Shift+Z&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit all twelve pentominoes into the board, without gaps or overlaps. Every piece is five squares; together they cover the 60 squares of the board. Holes are no part of the board: no piece goes on them. When the twelfth piece goes down, the status bar tells you which of the board&apos;s solutions you found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a piece&apos;s button in the toolbar to take the piece: it hangs at the pointer once the pointer moves over the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Left button&lt;/b&gt;: put the piece down where all five squares are free and inside the board. On a piece on the board, any button picks it up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Right button&lt;/b&gt;: turn the piece a quarter turn clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Middle button&lt;/b&gt;: flip the piece over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;X I T U V W P Z L Y N F&lt;/b&gt;: take that piece; it shows in the middle of the board. The letter of a piece on the board picks it up where it lies. The letter of another piece gives back the one you carry and takes that one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;: move the piece by one square; it stays on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;R&lt;/b&gt;: turn it a quarter turn clockwise. &lt;b&gt;M&lt;/b&gt;: flip it over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Return&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;: put it down. Where it does not fit, it stays with you, and the status bar says why: a square is taken, or it goes off the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Escape&lt;/b&gt;: give it back to the toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: undo. &lt;b&gt;%2&lt;/b&gt;: redo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: a hint. The first shows where the next piece goes; the second puts it there, outlined until your next move. On a board that cannot be finished, the pieces that block every solution are named and outlined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: copy the board as text. &lt;b&gt;%2&lt;/b&gt;: paste a board. &lt;b&gt;%3&lt;/b&gt;: the solutions found. &lt;b&gt;%4&lt;/b&gt;: a new challenge. &lt;b&gt;%5&lt;/b&gt;: this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drop zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A left click anywhere right of the board gives the carried piece back to the toolbar, as Escape or a click on its own button does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Grid&lt;/b&gt;: a board of 3&amp;times;20, 4&amp;times;15, 5&amp;times;12 or 6&amp;times;10 squares, or of 8&amp;times;8 with four holes: a 2&amp;times;2 hole in the centre, the corners, four single holes, or holes of your choice; it starts empty. To choose holes, click four squares (a click on a hole takes it back), or move with the arrow keys and press Space; then play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Manipulate&lt;/b&gt;: turn, flip or remove the piece you last turned or flipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Play&lt;/b&gt;: undo, redo, or restart with an empty board; a hint (one more piece where a solution has it), the whole solution, the number of ways the board can still be finished, and the board copied as text. Paste board puts a board copied as text on the board, its pieces and holes with it (as &lt;tt&gt;fivora-solve&lt;/tt&gt; writes it: &lt;tt&gt;.&lt;/tt&gt; an empty square, &lt;tt&gt;#&lt;/tt&gt; a hole, a piece&apos;s letter for its squares). Show timer, Show letters (each piece&apos;s letter on its squares) and Solutions found (the solutions of this board you have found).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Help&lt;/b&gt;: this help, the language, and About.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A challenge puts some pieces down and locks them: a dot marks their squares, and nothing moves them. Place the others: there is exactly one way. New challenge makes one on your board at the level you choose; the daily challenge is the same for every player that day; a challenge&apos;s code, shown in the status bar, brings it back anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgSolutions</name>
    <message>
        <location filename="../src/ui/solutions.cpp" line="+76"/>
        <location line="+40"/>
        <source>Solutions found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormPento</name>
    <message>
        <location filename="../src/ui/Language.cpp" line="+38"/>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main.cpp" line="+238"/>
        <source>FormPento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+534"/>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-269"/>
        <source>8x8, &amp;centre hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;no corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;four holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+271"/>
        <source>8x8, &amp;holes of your choice…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose four holes, then play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Manipulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manipulate the pentomino that is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rotate it by 90° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flip it horizontally by 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take back the last move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Make the move taken back again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Res&amp;tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take every piece off the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put one more piece down where a solution has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fill the board with a solution that keeps the pieces on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;ways to finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count the ways to finish the board after every move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the board as text, as fivora-solve reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the board copied as text on the board, its pieces and holes with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show the time spent on this board since it was last empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show each piece&apos;s letter on every square of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solutions &amp;found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The solutions of this board you have found, each to put on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New challenge…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some pieces locked on this board, the others to place: one way to finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Daily challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Today&apos;s challenge, the same for every player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Challenge from c&amp;ode…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The challenge a code names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The goal, the mouse buttons, the keys and the menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The language of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About this software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTexts</name>
    <message>
        <location filename="../src/ui/Texts.cpp" line="+27"/>
        <source>Croix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Barre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bloc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bequille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baillonette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chaise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Take the pentomino : %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manipulate the pentomino : %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (key %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2: on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2: in the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 by %2 board, %n pieces placed</source>
        <translation>
            <numerusform>%1 by %2 board, %n piece placed</numerusform>
            <numerusform>%1 by %2 board, %n pieces placed</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to quit ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change grid ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace the board ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>drop pentominos here to unregister them from the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not allocate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insuffisant Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fivora could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No way to finish: take a piece off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The solver ran out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: a square is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: it goes off the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Solved: solution %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln ways to finish</source>
        <translation>
            <numerusform>%Ln way to finish</numerusform>
            <numerusform>%Ln ways to finish</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Choose 4 holes: %n left</source>
        <translation>
            <numerusform>Choose 4 holes: %n left</numerusform>
            <numerusform>Choose 4 holes: %n left</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No solution: move a hole</source>
        <translation type="unfinished"></translation>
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
        <location line="+6"/>
        <source>line %1, column %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>byte 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text holds no board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too long for a board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is no board: at most 20 squares a side and 64 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a shape letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n characters, expected %1</source>
        <translation>
            <numerusform>%n character, expected %1</numerusform>
            <numerusform>%n characters, expected %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too many lines, expected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n lines, expected %1</source>
        <translation>
            <numerusform>%n line, expected %1</numerusform>
            <numerusform>%n lines, expected %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>letter %1: %n cells, expected 5</source>
        <translation>
            <numerusform>letter %1: %n cell, expected 5</numerusform>
            <numerusform>letter %1: %n cells, expected 5</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>letter %1: its cells do not form the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %2 squares, mark %n holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1: %2 squares, mark %n hole with &apos;#&apos;</numerusform>
            <numerusform>%1: %2 squares, mark %n holes with &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %2 open squares, mark %n more holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1: %2 open squares, mark %n more hole with &apos;#&apos;</numerusform>
            <numerusform>%1: %2 open squares, mark %n more holes with &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %n open squares, expected 60</source>
        <translation>
            <numerusform>%1: %n open square, expected 60</numerusform>
            <numerusform>%1: %n open squares, expected 60</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, new! %1 found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, found before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The saved game could not be read; the file is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress cannot be saved: %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A challenge on this board, with one way to finish:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Easy: %n pieces to place</source>
        <translation>
            <numerusform>Easy: %n piece to place</numerusform>
            <numerusform>Easy: %n pieces to place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Medium: %n pieces to place</source>
        <translation>
            <numerusform>Medium: %n piece to place</numerusform>
            <numerusform>Medium: %n pieces to place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Hard: %n pieces to place</source>
        <translation>
            <numerusform>Hard: %n piece to place</numerusform>
            <numerusform>Hard: %n pieces to place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Expert: %n or more pieces to place</source>
        <translation>
            <numerusform>Expert: %n or more pieces to place</numerusform>
            <numerusform>Expert: %n or more pieces to place</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Daily challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenge from code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The challenge&apos;s code, such as 6x10-hard-48213:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>expected BOARD-LEVEL-SEED, such as 6x10-hard-48213</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no board of 60 open squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the level is easy, medium, hard or expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the seed is a number from 0 to 99999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is no challenge code: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No challenge on this board: it has no solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose 4 holes first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Daily %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenge solved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, with help</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>. Daily: %n days in a row</source>
        <translation>
            <numerusform>. Daily: %n day in a row</numerusform>
            <numerusform>. Daily: %n days in a row</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solutions found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No way to finish: the %1 blocks every solution</source>
        <extracomment>%1 is a piece&apos;s letter: &quot;the X&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No way to finish: the %1 and the %2 block every solution</source>
        <extracomment>%1 and %2 are pieces&apos; letters: &quot;the L and the P&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No way to finish: %1 block every solution</source>
        <extracomment>%1 is a list of pieces&apos; letters: &quot;L, P, X&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-211"/>
        <source>It does not fit here: a square is a hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The %1 is locked: it belongs to the challenge</source>
        <extracomment>%1 is a piece&apos;s letter, such as X; the piece is a pentomino.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four holes are chosen: click one to move it</source>
        <extracomment>&quot;one&quot; and &quot;it&quot; are a hole; a click on a hole makes it a square again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+138"/>
        <source>&quot;%1&quot; is no challenge code: write the board as %2</source>
        <extracomment>%2 is the board as codes write it, in lower case, such as 6x10.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
