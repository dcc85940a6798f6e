<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TDlgAbout</name>
    <message>
        <location filename="../src/ui/about.cpp" line="+56"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora</source>
        <translation>Fivora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by the Fivora developers</source>
        <translation>por los desarrolladores de Fivora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>© 2026, MIT licence</source>
        <translation>© 2026, licencia MIT</translation>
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
        <translation>&lt;/b&gt; o &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The goal</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit all twelve pentominoes into the board, without gaps or overlaps. Every piece is five squares; together they cover the 60 squares of the board. Holes are no part of the board: no piece goes on them. When the twelfth piece goes down, the status bar tells you which of the board&apos;s solutions you found.</source>
        <translation>Encaja los doce pentominós en el tablero, sin dejar espacios vacíos ni superponer piezas. Cada pieza ocupa cinco casillas; juntas cubren las 60 casillas del tablero. Los huecos no forman parte del tablero: ninguna pieza va sobre ellos. Al colocar la duodécima pieza, la barra de estado te indica cuál de las soluciones del tablero has encontrado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With the mouse</source>
        <translation>Con el ratón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a piece&apos;s button in the toolbar to take the piece: it hangs at the pointer once the pointer moves over the window.</source>
        <translation>Haz clic en el botón de una pieza en la barra de herramientas para tomarla: queda sujeta al puntero en cuanto este se mueve sobre la ventana.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Left button&lt;/b&gt;: put the piece down where all five squares are free and inside the board. On a piece on the board, any button picks it up.</source>
        <translation>&lt;b&gt;Botón izquierdo&lt;/b&gt;: coloca la pieza donde sus cinco casillas estén libres y dentro del tablero. Sobre una pieza del tablero, cualquier botón la recoge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Right button&lt;/b&gt;: turn the piece a quarter turn clockwise.</source>
        <translation>&lt;b&gt;Botón derecho&lt;/b&gt;: gira la pieza un cuarto de vuelta en el sentido de las agujas del reloj.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Middle button&lt;/b&gt;: flip the piece over.</source>
        <translation>&lt;b&gt;Botón central&lt;/b&gt;: voltea la pieza.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With the keys</source>
        <translation>Con el teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;X I T U V W P Z L Y N F&lt;/b&gt;: take that piece; it shows in the middle of the board. The letter of a piece on the board picks it up where it lies. The letter of another piece gives back the one you carry and takes that one.</source>
        <translation>&lt;b&gt;X I T U V W P Z L Y N F&lt;/b&gt;: toma esa pieza, que aparece en el centro del tablero. La letra de una pieza que está en el tablero la recoge allí donde está. La letra de otra pieza devuelve la que llevas y toma esa otra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;: move the piece by one square; it stays on the board.</source>
        <translation>&lt;b&gt;Teclas de flecha&lt;/b&gt;: mueven la pieza una casilla; no sale del tablero.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;R&lt;/b&gt;: turn it a quarter turn clockwise. &lt;b&gt;M&lt;/b&gt;: flip it over.</source>
        <translation>&lt;b&gt;R&lt;/b&gt;: la gira un cuarto de vuelta en el sentido de las agujas del reloj. &lt;b&gt;M&lt;/b&gt;: la voltea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Return&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;: put it down. Where it does not fit, it stays with you, and the status bar says why: a square is taken, or it goes off the board.</source>
        <translation>&lt;b&gt;Intro&lt;/b&gt;, &lt;b&gt;Intro&lt;/b&gt; del teclado numérico o &lt;b&gt;Espacio&lt;/b&gt;: la coloca. Si no cabe, sigue contigo y la barra de estado indica por qué: una casilla está ocupada o se sale del tablero.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Escape&lt;/b&gt;: give it back to the toolbar.</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt;: la devuelve a la barra de herramientas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: undo. &lt;b&gt;%2&lt;/b&gt;: redo.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: deshacer. &lt;b&gt;%2&lt;/b&gt;: rehacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: a hint. The first shows where the next piece goes; the second puts it there, outlined until your next move. On a board that cannot be finished, the pieces that block every solution are named and outlined.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: una pista. La primera muestra dónde va la siguiente pieza; la segunda la coloca allí, contorneada hasta tu próxima jugada. En un tablero que ya no se puede terminar, se nombran y contornean las piezas que bloquean todas las soluciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: copy the board as text. &lt;b&gt;%2&lt;/b&gt;: paste a board. &lt;b&gt;%3&lt;/b&gt;: the solutions found. &lt;b&gt;%4&lt;/b&gt;: a new challenge. &lt;b&gt;%5&lt;/b&gt;: this help.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: copiar el tablero como texto. &lt;b&gt;%2&lt;/b&gt;: pegar un tablero. &lt;b&gt;%3&lt;/b&gt;: las soluciones encontradas. &lt;b&gt;%4&lt;/b&gt;: un nuevo desafío. &lt;b&gt;%5&lt;/b&gt;: esta ayuda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drop zone</source>
        <translation>La zona de descarte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A left click anywhere right of the board gives the carried piece back to the toolbar, as Escape or a click on its own button does.</source>
        <translation>Un clic izquierdo en cualquier punto a la derecha del tablero devuelve la pieza que llevas a la barra de herramientas, igual que Esc o un clic en su propio botón.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The menus</source>
        <translation>Los menús</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Grid&lt;/b&gt;: a board of 3&amp;times;20, 4&amp;times;15, 5&amp;times;12 or 6&amp;times;10 squares, or of 8&amp;times;8 with four holes: a 2&amp;times;2 hole in the centre, the corners, four single holes, or holes of your choice; it starts empty. To choose holes, click four squares (a click on a hole takes it back), or move with the arrow keys and press Space; then play.</source>
        <translation>&lt;b&gt;Cuadrícula&lt;/b&gt;: un tablero de 3&amp;times;20, 4&amp;times;15, 5&amp;times;12 o 6&amp;times;10 casillas, o de 8&amp;times;8 con cuatro huecos: un hueco de 2&amp;times;2 en el centro, las esquinas, cuatro huecos sueltos o huecos a tu elección; empieza vacío. Para elegir los huecos, haz clic en cuatro casillas (un clic en un hueco lo deshace) o muévete con las teclas de flecha y pulsa Espacio; después, a jugar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Manipulate&lt;/b&gt;: turn, flip or remove the piece you last turned or flipped.</source>
        <translation>&lt;b&gt;Manipular&lt;/b&gt;: gira, voltea o quita la última pieza que giraste o volteaste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Play&lt;/b&gt;: undo, redo, or restart with an empty board; a hint (one more piece where a solution has it), the whole solution, the number of ways the board can still be finished, and the board copied as text. Paste board puts a board copied as text on the board, its pieces and holes with it (as &lt;tt&gt;fivora-solve&lt;/tt&gt; writes it: &lt;tt&gt;.&lt;/tt&gt; an empty square, &lt;tt&gt;#&lt;/tt&gt; a hole, a piece&apos;s letter for its squares). Show timer, Show letters (each piece&apos;s letter on its squares) and Solutions found (the solutions of this board you have found).</source>
        <translation>&lt;b&gt;Partida&lt;/b&gt;: deshacer, rehacer o reiniciar con el tablero vacío; una pista (una pieza más donde la tiene una solución), la solución completa, el número de formas en que aún se puede terminar el tablero y el tablero copiado como texto. Pegar tablero pone en el tablero un tablero copiado como texto, con sus piezas y huecos (tal como lo escribe &lt;tt&gt;fivora-solve&lt;/tt&gt;: &lt;tt&gt;.&lt;/tt&gt; una casilla vacía, &lt;tt&gt;#&lt;/tt&gt; un hueco, la letra de una pieza en sus casillas). Mostrar cronómetro, Mostrar letras (la letra de cada pieza en sus casillas) y Soluciones encontradas (las soluciones de este tablero que has encontrado).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Help&lt;/b&gt;: this help, the language, and About.</source>
        <translation>&lt;b&gt;Ayuda&lt;/b&gt;: esta ayuda, el idioma y Acerca de.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenges</source>
        <translation>Desafíos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A challenge puts some pieces down and locks them: a dot marks their squares, and nothing moves them. Place the others: there is exactly one way. New challenge makes one on your board at the level you choose; the daily challenge is the same for every player that day; a challenge&apos;s code, shown in the status bar, brings it back anywhere.</source>
        <translation>Un desafío coloca algunas piezas y las bloquea: un punto marca sus casillas y nada puede moverlas. Coloca las demás: hay exactamente una forma de hacerlo. Nuevo desafío crea uno en tu tablero con el nivel que elijas; el desafío diario es el mismo para todos los jugadores ese día; el código de un desafío, que aparece en la barra de estado, permite recuperarlo en cualquier parte.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The pieces</source>
        <translation>Las piezas</translation>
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
        <translation>Soluciones encontradas</translation>
    </message>
</context>
<context>
    <name>TFormPento</name>
    <message>
        <location filename="../src/ui/Language.cpp" line="+38"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../src/ui/main.cpp" line="+196"/>
        <source>FormPento</source>
        <translation>FormPento</translation>
    </message>
    <message>
        <location filename="../src/ui/Menus.cpp" line="+59"/>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New grid size</source>
        <translation>Nuevo tamaño de cuadrícula</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>8x8, &amp;centre hole</source>
        <translation>8x8, hueco &amp;central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;no corners</source>
        <translation>8x8, &amp;sin esquinas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x8, &amp;four holes</source>
        <translation>8x8, cuatro &amp;huecos</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>8x8, &amp;holes of your choice…</source>
        <translation>8x8, huecos a &amp;elegir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose four holes, then play</source>
        <translation>Elige cuatro huecos y luego juega</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Manipulate</source>
        <translation>&amp;Manipular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manipulate the pentomino that is selected</source>
        <translation>Manipular el pentominó seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate it by 90° clockwise</source>
        <translation>Girarlo 90° en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Flip</source>
        <translation>&amp;Voltear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip it horizontally by 180°</source>
        <translation>Voltearlo horizontalmente 180°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove from the grid</source>
        <translation>Quitarlo del tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Play</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take back the last move</source>
        <translation>Deshacer el último movimiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the move taken back again</source>
        <translation>Volver a hacer el movimiento deshecho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Res&amp;tart</source>
        <translation>Re&amp;iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take every piece off the board</source>
        <translation>Quitar todas las piezas del tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put one more piece down where a solution has it</source>
        <translation>Colocar una pieza más donde la tiene una solución</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Solve</source>
        <translation>Re&amp;solver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill the board with a solution that keeps the pieces on it</source>
        <translation>Completar el tablero con una solución que conserve las piezas ya colocadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &amp;ways to finish</source>
        <translation>Mostrar &amp;formas de terminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count the ways to finish the board after every move</source>
        <translation>Contar las formas de terminar el tablero tras cada movimiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy board</source>
        <translation>&amp;Copiar tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the board as text, as fivora-solve reads it</source>
        <translation>Copiar el tablero como texto, tal como lo lee fivora-solve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste board</source>
        <translation>Pe&amp;gar tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the board copied as text on the board, its pieces and holes with it</source>
        <translation>Poner en el tablero el tablero copiado como texto, con sus piezas y huecos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;timer</source>
        <translation>Mostrar cronó&amp;metro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the time spent on this board since it was last empty</source>
        <translation>Mostrar el tiempo dedicado a este tablero desde que estuvo vacío por última vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;letters</source>
        <translation>Mostrar &amp;letras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show each piece&apos;s letter on every square of it</source>
        <translation>Mostrar la letra de cada pieza en cada una de sus casillas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solutions &amp;found</source>
        <translation>Soluciones &amp;encontradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The solutions of this board you have found, each to put on the board</source>
        <translation>Las soluciones de este tablero que has encontrado, cada una lista para ponerla en el tablero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New challenge…</source>
        <translation>&amp;Nuevo desafío…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some pieces locked on this board, the others to place: one way to finish</source>
        <translation>Algunas piezas bloqueadas en este tablero y las demás por colocar: una sola forma de terminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Daily challenge</source>
        <translation>Desafío di&amp;ario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s challenge, the same for every player</source>
        <translation>El desafío de hoy, el mismo para todos los jugadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge from c&amp;ode…</source>
        <translation>Desafío por códig&amp;o…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The challenge a code names</source>
        <translation>El desafío que indica un código</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The goal, the mouse buttons, the keys and the menus</source>
        <translation>El objetivo, los botones del ratón, las teclas y los menús</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the game</source>
        <translation>El idioma del juego</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About this software</source>
        <translation>Acerca de este programa</translation>
    </message>
</context>
<context>
    <name>TPage</name>
    <message>
        <location filename="../src/ui/PageWords.h" line="+11"/>
        <source>Menu</source>
        <extracomment>The accessible name of the page&apos;s menu bar.</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pieces</source>
        <extracomment>The accessible name of the row of piece buttons above the board.</extracomment>
        <translation>Piezas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moves</source>
        <extracomment>The accessible name of the row of buttons under the board: turn, flip, undo, redo, hint.</extracomment>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora is starting…</source>
        <extracomment>In the status line while the page loads the game, before the board shows.</extracomment>
        <translation>Fivora se está iniciando…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora could not start: %1</source>
        <extracomment>Shown when the page cannot start the game; %1 is the browser&apos;s error, in English.</extracomment>
        <translation>Fivora no ha podido arrancar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fivora ran into an error: %1</source>
        <extracomment>Shown when the game stops on an error; %1 is the browser&apos;s error, in English.</extracomment>
        <translation>Fivora ha encontrado un error: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>A dialog&apos;s button that closes it without doing anything.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>A dialog&apos;s button that closes a text to read.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board&apos;s text, as Copy board writes it:</source>
        <extracomment>Above the field where the player pastes a board copied as text.</extracomment>
        <translation>El texto del tablero, tal como lo escribe Copiar tablero:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board as text, to copy:</source>
        <extracomment>Above the board as text, shown when the page may not write to the clipboard.</extracomment>
        <translation>El tablero como texto, para copiar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board is copied as text</source>
        <extracomment>In the status line, after Copy board.</extracomment>
        <translation>El tablero se ha copiado como texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Fivora</source>
        <translation>Acerca de Fivora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora: fit the twelve pentominoes into the board. The same game as the desktop program, in the browser.</source>
        <translation>Fivora: encaja los doce pentominós en el tablero. El mismo juego que el programa de escritorio, en el navegador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By touch</source>
        <extracomment>A heading of How to play: playing on a touch screen.</extracomment>
        <translation>Con el dedo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap a piece&apos;s button to take the piece, then drag it over the board: it is drawn above your finger. Lift your finger to put it down where it fits.</source>
        <translation>Toca el botón de una pieza para tomarla y arrástrala sobre el tablero: se dibuja por encima de tu dedo. Levanta el dedo para colocarla donde encaje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tap the carried piece to turn it; the buttons under the board flip it, undo, redo and give a hint.</source>
        <translation>Toca la pieza que llevas para girarla; los botones bajo el tablero la voltean, deshacen, rehacen y dan una pista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A challenge&apos;s code is in the page&apos;s address too: share the link and a friend gets the same challenge.</source>
        <extracomment>In How to play, after what the desktop says of challenges.</extracomment>
        <translation>El código de un desafío está también en la dirección de la página: comparte el enlace y un amigo recibirá el mismo desafío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the browser&apos;s storage</source>
        <extracomment>Where the page keeps progress; it fills the %1 of &quot;Progress cannot be saved: %1 cannot be written&quot;.</extracomment>
        <translation>el almacenamiento del navegador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fivora is open in another tab: progress here is not kept</source>
        <translation>Fivora está abierto en otra pestaña: el progreso aquí no se guarda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep progress in this tab</source>
        <extracomment>A button in the status line that takes the saved game over from another tab.</extracomment>
        <translation>Guardar el progreso en esta pestaña</translation>
    </message>
</context>
<context>
    <name>TTexts</name>
    <message>
        <location filename="../src/ui/Texts.cpp" line="+31"/>
        <source>Croix</source>
        <extracomment>The name of the pentomino shaped like an X, a plus sign of five squares: a cross.</extracomment>
        <translation>Cruz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barre</source>
        <extracomment>The name of the pentomino shaped like an I, five squares in a straight line: a bar.</extracomment>
        <translation>Barra</translation>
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
        <translation>Puente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coin</source>
        <extracomment>The name of the pentomino shaped like a V, two arms of three squares at a right angle: a corner.</extracomment>
        <translation>Esquina</translation>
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
        <translation>Bloque</translation>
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
        <translation>Muleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Baillonette</source>
        <extracomment>The name of the pentomino shaped like an N, lines of two and three squares side by side, offset: a bayonet.</extracomment>
        <translation>Bayoneta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaise</source>
        <extracomment>The name of the pentomino shaped like an F: a chair.</extracomment>
        <translation>Silla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Take the pentomino : %1 : %2</source>
        <extracomment>The status bar over a piece&apos;s button: %1 is the piece&apos;s number, %2 its name, such as Croix.</extracomment>
        <translation>Tomar el pentominó: %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manipulate the pentomino : %1 : %2</source>
        <extracomment>The status bar while a piece is carried: %1 is the piece&apos;s number, %2 its name, such as Croix.</extracomment>
        <translation>Manipular el pentominó: %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (key %1)</source>
        <extracomment>A piece button&apos;s tooltip: %1 is the piece&apos;s letter, which is also the key that takes it.</extracomment>
        <translation>%1 (tecla %1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2: on the board</source>
        <extracomment>What a screen reader reads of a piece&apos;s button: %1 is its letter, %2 its name, such as Croix.</extracomment>
        <translation>%1, %2: en el tablero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: in the toolbar</source>
        <extracomment>What a screen reader reads of a piece&apos;s button: %1 is its letter, %2 its name, such as Croix.</extracomment>
        <translation>%1, %2: en la barra de herramientas</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 by %2 board, %n pieces placed</source>
        <extracomment>What a screen reader reads of the board: %1 rows by %2 columns of squares.</extracomment>
        <translation>
            <numerusform>Tablero de %1 por %2, %n pieza colocada</numerusform>
            <numerusform>Tablero de %1 por %2, %n piezas colocadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to quit ?</source>
        <translation>¿Quieres salir?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close Application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Finds and your last moves are not saved yet: wait, or quit without them?</source>
        <extracomment>Asked after the player said yes to quitting, while the saved file cannot be written yet.</extracomment>
        <translation>Las soluciones encontradas y tus últimos movimientos aún no se han guardado: ¿esperar o salir sin ellos?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wait</source>
        <extracomment>A button: the program waits until what is not saved yet is saved.</extracomment>
        <translation>Esperar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quit without them</source>
        <extracomment>A button: the program quits at once, without what is not saved yet.</extracomment>
        <translation>Salir sin ellos</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n finds</source>
        <extracomment>What is not saved yet: finds are the solutions the player found on a board.</extracomment>
        <translation>
            <numerusform>%n solución encontrada</numerusform>
            <numerusform>%n soluciones encontradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n solved challenges</source>
        <translation>
            <numerusform>%n desafío resuelto</numerusform>
            <numerusform>%n desafíos resueltos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n preferences</source>
        <extracomment>What is not saved yet: the options, the language, the window&apos;s place.</extracomment>
        <translation>
            <numerusform>%n preferencia</numerusform>
            <numerusform>%n preferencias</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the game</source>
        <extracomment>What is not saved yet: the game on the board.</extracomment>
        <translation>la partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not saved yet: %1.</source>
        <extracomment>%1 lists what is not saved yet, such as &quot;1 find and the game&quot;.</extracomment>
        <translation>Aún sin guardar: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fivora is writing it now.</source>
        <translation>Fivora lo está escribiendo ahora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program is using the saved file; Fivora keeps trying.</source>
        <translation>Otro programa está usando el archivo guardado; Fivora sigue intentándolo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full; Fivora keeps trying.</source>
        <translation>El disco está lleno; Fivora sigue intentándolo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved file cannot be written; Fivora keeps trying.</source>
        <translation>No se puede escribir el archivo guardado; Fivora sigue intentándolo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved file could not be written; Fivora keeps trying.</source>
        <translation>No se pudo escribir el archivo guardado; Fivora sigue intentándolo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the game&apos;s last moves</source>
        <extracomment>What is lost: the steps of the game since it was last saved.</extracomment>
        <translation>los últimos movimientos de la partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quit without saving %1</source>
        <extracomment>A line of the program&apos;s log; %1 lists what is lost, such as &quot;1 find and the game&apos;s last moves&quot;.</extracomment>
        <translation>cerrado sin guardar %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change grid ?</source>
        <translation>¿Cambiar de cuadrícula?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <extracomment>The caption of the question whether to change to another board.</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace the board ?</source>
        <translation>¿Reemplazar el tablero?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste board</source>
        <translation>Pegar tablero</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop zone</source>
        <extracomment>The place right of the board where a carried piece is dropped to give it back.</extracomment>
        <translation>Zona de descarte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>drop pentominos here to unregister them from the board</source>
        <translation>suelta aquí los pentominós para quitarlos del tablero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not allocate.</source>
        <translation>No se pudo reservar memoria.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insuffisant Memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fivora could not start.</source>
        <translation>Fivora no ha podido iniciarse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No way to finish: take a piece off</source>
        <translation>No hay forma de terminar: quita una pieza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The solver ran out of memory</source>
        <translation>El solucionador se ha quedado sin memoria</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: a square is taken</source>
        <translation>No cabe aquí: una casilla está ocupada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It does not fit here: it goes off the board</source>
        <translation>No cabe aquí: se sale del tablero</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Solved: solution %1 of %2</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions.</extracomment>
        <translation>Resuelto: solución %1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solved: solution %1 of %2, new! %3 found</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions; the player had not found it before, and has now found %3 of them.</extracomment>
        <translation>Resuelto: solución %1 de %2, ¡nueva! Encontradas: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solved: solution %1 of %2, found before</source>
        <extracomment>%1 is the number of the solution on the board among the board&apos;s %2 distinct solutions; the player had found it before.</extracomment>
        <translation>Resuelto: solución %1 de %2, ya encontrada</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%Ln ways to finish</source>
        <translation>
            <numerusform>%Ln forma de terminar</numerusform>
            <numerusform>%Ln formas de terminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Choose 4 holes: %n left</source>
        <translation>
            <numerusform>Elige 4 huecos: queda %n</numerusform>
            <numerusform>Elige 4 huecos: quedan %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No solution: move a hole</source>
        <translation>Sin solución: mueve un hueco</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln solutions</source>
        <translation>
            <numerusform>%Ln solución</numerusform>
            <numerusform>%Ln soluciones</numerusform>
        </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the finds could not be read</source>
        <translation>no se pudieron leer los hallazgos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the challenges could not be read</source>
        <translation>no se pudieron leer los desafíos</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 of %Ln finds kept</source>
        <extracomment>Part of &quot;The record was damaged: %1&quot;: %1 finds were kept of the %n that the damaged file held.</extracomment>
        <translation>
            <numerusform>%1 de %Ln hallazgo conservado</numerusform>
            <numerusform>%1 de %Ln hallazgos conservados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 of %Ln challenges kept</source>
        <extracomment>Part of &quot;The record was damaged: %1&quot;: %1 challenges were kept of the %n that the damaged file held.</extracomment>
        <translation>
            <numerusform>%1 de %Ln desafío conservado</numerusform>
            <numerusform>%1 de %Ln desafíos conservados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record could not be read; the file is kept as %1</source>
        <translation>No se pudo leer el historial; el archivo se conserva como %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The saved game could not be read and the record was damaged: %1 and %2; the file is kept as %3</source>
        <extracomment>%1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.</extracomment>
        <translation>No se pudo leer la partida guardada y el historial estaba dañado: %1 y %2; el archivo se conserva como %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record was damaged: %1 and %2; the file is kept as %3</source>
        <extracomment>%1 and %2 say what of the finds and of the challenges was kept; %3 is the name of the file set aside.</extracomment>
        <translation>El historial estaba dañado: %1 y %2; el archivo se conserva como %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The saved game could not be read and the record was damaged: %1; the file is kept as %2</source>
        <extracomment>%1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.</extracomment>
        <translation>No se pudo leer la partida guardada y el historial estaba dañado: %1; el archivo se conserva como %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The record was damaged: %1; the file is kept as %2</source>
        <extracomment>%1 says what of the finds or of the challenges was kept; %2 is the name of the file set aside.</extracomment>
        <translation>El historial estaba dañado: %1; el archivo se conserva como %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Progress is not being saved: %1 cannot be written just now; Fivora keeps trying</source>
        <translation>El progreso no se está guardando: %1 no se puede escribir ahora; Fivora sigue intentándolo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress is saved again</source>
        <translation>El progreso vuelve a guardarse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This game was saved by a newer Fivora: play on, but nothing will be saved</source>
        <translation>Esta partida la guardó una versión más nueva de Fivora: puede jugar, pero no se guardará nada</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The saved game and the record could not be read; the file is kept as %1</source>
        <translation>No se pudieron leer la partida guardada ni el historial; el archivo se conserva como %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The saved file was repaired; the old one is kept as %1</source>
        <translation>El archivo guardado se reparó; el antiguo se conserva como %1</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>&quot;%1&quot; is no challenge code: the level is easy, medium, hard or expert</source>
        <extracomment>%1 is what the player typed. easy, medium, hard and expert are written in codes as they are here, in every language: keep them in English.</extracomment>
        <translation>&quot;%1&quot; no es un código de desafío: el nivel es easy, medium, hard o expert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: the seed is a number from 0 to 99999</source>
        <extracomment>%1 is what the player typed. The seed is the number at the end of a code.</extracomment>
        <translation>&quot;%1&quot; no es un código de desafío: la semilla es un número de 0 a 99999</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>the text holds no board</source>
        <translation>el texto no contiene ningún tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too long for a board</source>
        <translation>demasiado largo para un tablero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is no board: at most 20 squares a side and 64 in all</source>
        <extracomment>%1 is the size of the pasted board, rows by columns, such as 21x3.</extracomment>
        <translation>%1 no es un tablero válido: como máximo 20 casillas por lado y 64 en total</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n lines, expected %1</source>
        <translation>
            <numerusform>%n línea, se esperaban %1</numerusform>
            <numerusform>%n líneas, se esperaban %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%1: %2 squares, mark %n holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1: %2 casillas, marca %n hueco con &apos;#&apos;</numerusform>
            <numerusform>%1: %2 casillas, marca %n huecos con &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: %2 open squares, mark %n more holes with &apos;#&apos;</source>
        <translation>
            <numerusform>%1: %2 casillas libres, marca %n hueco más con &apos;#&apos;</numerusform>
            <numerusform>%1: %2 casillas libres, marca %n huecos más con &apos;#&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %n open squares, expected 60</source>
        <translation>
            <numerusform>%1: %n casilla libre, se esperaban 60</numerusform>
            <numerusform>%1: %n casillas libres, se esperaban 60</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 found</source>
        <translation>Encontradas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 found</source>
        <translation>Encontradas: %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best time: %1</source>
        <translation>Mejor tiempo: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time: none yet</source>
        <translation>Mejor tiempo: aún ninguno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The saved game could not be read; the file is kept as %1</source>
        <translation>No se ha podido leer la partida guardada; el archivo se conserva como %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Progress cannot be saved: %1 cannot be written</source>
        <translation>No se puede guardar el progreso: no se puede escribir en %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>New challenge</source>
        <translation>Nuevo desafío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A challenge on this board, with one way to finish:</source>
        <translation>Un desafío en este tablero, con una sola forma de terminar:</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Easy: %n pieces to place</source>
        <extracomment>The easiest difficulty level of a new challenge, and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Fácil: %n pieza por colocar</numerusform>
            <numerusform>Fácil: %n piezas por colocar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Medium: %n pieces to place</source>
        <extracomment>The second difficulty level of a new challenge, and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Medio: %n pieza por colocar</numerusform>
            <numerusform>Medio: %n piezas por colocar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Hard: %n pieces to place</source>
        <extracomment>The third difficulty level of a new challenge (hard to solve, not a hard surface), and the pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Difícil: %n pieza por colocar</numerusform>
            <numerusform>Difícil: %n piezas por colocar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Expert: %n or more pieces to place</source>
        <extracomment>The hardest difficulty level of a new challenge, and the fewest pieces the player has to place.</extracomment>
        <translation>
            <numerusform>Experto: %n pieza o más por colocar</numerusform>
            <numerusform>Experto: %n piezas o más por colocar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Daily challenge</source>
        <translation>Desafío diario</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenge from code</source>
        <translation>Desafío por código</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The challenge&apos;s code, such as 6x10-hard-48213:</source>
        <translation>El código del desafío, por ejemplo 6x10-hard-48213:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No challenge on this board: it has no solution</source>
        <translation>No hay desafío en este tablero: no tiene solución</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose 4 holes first</source>
        <translation>Elige primero 4 huecos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Challenge %1</source>
        <extracomment>The status bar while a challenge is on the board: %1 is its code, such as 6x10-hard-48213.</extracomment>
        <translation>Desafío %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Daily %1: %2</source>
        <extracomment>The status bar while the daily challenge is on the board: %1 is its day, such as 2026-03-14; %2 is its code.</extracomment>
        <translation>Diario del %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>Challenge solved in %1, with help. Daily: %n days in a row</source>
        <extracomment>%1 is the time spent, such as 3:25; the player had help, such as a hint. The daily challenge has now been solved %n days in a row.</extracomment>
        <translation>
            <numerusform>Desafío resuelto en %1, con ayuda. Racha diaria: %n día</numerusform>
            <numerusform>Desafío resuelto en %1, con ayuda. Racha diaria: %n días seguidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Challenge solved in %1. Daily: %n days in a row</source>
        <extracomment>%1 is the time spent, such as 3:25. The daily challenge has now been solved %n days in a row.</extracomment>
        <translation>
            <numerusform>Desafío resuelto en %1. Racha diaria: %n día</numerusform>
            <numerusform>Desafío resuelto en %1. Racha diaria: %n días seguidos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Challenge solved in %1, with help</source>
        <extracomment>%1 is the time spent, such as 3:25; the player had help, such as a hint.</extracomment>
        <translation>Desafío resuelto en %1, con ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Challenge solved in %1</source>
        <extracomment>%1 is the time spent, such as 3:25.</extracomment>
        <translation>Desafío resuelto en %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Solutions found</source>
        <translation>Soluciones encontradas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No way to finish: the %1 blocks every solution</source>
        <extracomment>%1 is a piece&apos;s letter: &quot;the X&quot;.</extracomment>
        <translation>No hay forma de terminar: la %1 bloquea todas las soluciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No way to finish: the %1 and the %2 block every solution</source>
        <extracomment>%1 and %2 are pieces&apos; letters: &quot;the L and the P&quot;.</extracomment>
        <translation>No hay forma de terminar: la %1 y la %2 bloquean todas las soluciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No way to finish: %1 block every solution</source>
        <extracomment>%1 is a list of pieces&apos; letters: &quot;L, P, X&quot;.</extracomment>
        <translation>No hay forma de terminar: %1 bloquean todas las soluciones</translation>
    </message>
    <message>
        <location line="-334"/>
        <source>It does not fit here: a square is a hole</source>
        <translation>No cabe aquí: una casilla es un hueco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The %1 is locked: it belongs to the challenge</source>
        <extracomment>%1 is a piece&apos;s letter, such as X; the piece is a pentomino.</extracomment>
        <translation>La pieza %1 está bloqueada: forma parte del desafío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Four holes are chosen: click one to move it</source>
        <extracomment>&quot;one&quot; and &quot;it&quot; are a hole; a click on a hole makes it a square again.</extracomment>
        <translation>Hay cuatro huecos elegidos: haz clic en uno para moverlo</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>line %1, column %2: &apos;%3&apos; is not a shape letter</source>
        <extracomment>Where the pasted board goes wrong: %3 is the character found there.</extracomment>
        <translation>línea %1, columna %2: &apos;%3&apos; no es la letra de ninguna pieza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1, column %2: byte 0x%3 is not a shape letter</source>
        <extracomment>Where the pasted board goes wrong: %3 is the code of the byte found there, in hexadecimal, such as 09.</extracomment>
        <translation>línea %1, columna %2: el byte 0x%3 no es la letra de ninguna pieza</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>line %1: %n characters, expected %2</source>
        <extracomment>Line %1 of the pasted board has %n characters, where each line of the board has %2.</extracomment>
        <translation>
            <numerusform>línea %1: %n carácter, se esperaban %2</numerusform>
            <numerusform>línea %1: %n caracteres, se esperaban %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: too many lines, expected %2</source>
        <extracomment>Line %1 of the pasted board is one more than the board&apos;s %2 lines.</extracomment>
        <translation>línea %1: demasiadas líneas, se esperaban %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>line %1, column %2: letter %3: %n cells, expected 5</source>
        <extracomment>The piece with letter %3, starting at line %1, column %2 of the pasted board, has %n squares instead of 5.</extracomment>
        <translation>
            <numerusform>línea %1, columna %2: letra %3: %n casilla, se esperaban 5</numerusform>
            <numerusform>línea %1, columna %2: letra %3: %n casillas, se esperaban 5</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>line %1, column %2: letter %3: its cells do not form the %3</source>
        <extracomment>The five squares of letter %3, starting at line %1, column %2 of the pasted board, do not make the shape of that piece.</extracomment>
        <translation>línea %1, columna %2: letra %3: sus casillas no forman la %3</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&quot;%1&quot; is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213</source>
        <extracomment>%1 is what the player typed. BOARD-LEVEL-SEED names the three parts of a code.</extracomment>
        <translation>&quot;%1&quot; no es un código de desafío: se esperaba TABLERO-NIVEL-SEMILLA, por ejemplo 6x10-hard-48213</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: no board of 60 open squares</source>
        <extracomment>%1 is what the player typed.</extracomment>
        <translation>&quot;%1&quot; no es un código de desafío: su tablero no tiene 60 casillas libres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no challenge code: write the board as %2</source>
        <extracomment>%1 is what the player typed; %2 is the board as codes write it, in lower case, such as 6x10.</extracomment>
        <translation>&quot;%1&quot; no es un código de desafío: escribe el tablero como %2</translation>
    </message>
</context>
</TS>
