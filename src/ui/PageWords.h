// The page's own words, which no desktop window says: listed here so that
// lupdate puts them in translations/*.ts with the rest, and web/make_site.py
// hands their translations to the page (web/site/words.js looks them up by
// these English texts). Nothing compiles this file.
#pragma once

#include <QtGlobal>

inline const char* const PageWords[] = {
    //: The accessible name of the page's menu bar.
    QT_TRANSLATE_NOOP("TPage", "Menu"),
    //: The accessible name of the row of piece buttons above the board.
    QT_TRANSLATE_NOOP("TPage", "Pieces"),
    //: The accessible name of the row of buttons under the board: turn, flip, undo, redo, hint.
    QT_TRANSLATE_NOOP("TPage", "Moves"),
    //: In the status line while the page loads the game, before the board shows.
    QT_TRANSLATE_NOOP("TPage", "Fivora is starting…"),
    //: Shown when the page cannot start the game; %1 is the browser's error, in English.
    QT_TRANSLATE_NOOP("TPage", "Fivora could not start: %1"),
    //: Shown when the game stops on an error; %1 is the browser's error, in English.
    QT_TRANSLATE_NOOP("TPage", "Fivora ran into an error: %1"),
    //: A dialog's button that closes it without doing anything.
    QT_TRANSLATE_NOOP("TPage", "Cancel"),
    //: A dialog's button that closes a text to read.
    QT_TRANSLATE_NOOP("TPage", "Close"),
    //: Above the field where the player pastes a board copied as text.
    QT_TRANSLATE_NOOP("TPage", "The board's text, as Copy board writes it:"),
    //: Above the board as text, shown when the page may not write to the clipboard.
    QT_TRANSLATE_NOOP("TPage", "The board as text, to copy:"),
    //: In the status line, after Copy board.
    QT_TRANSLATE_NOOP("TPage", "The board is copied as text"),
    QT_TRANSLATE_NOOP("TPage", "About Fivora"),
    QT_TRANSLATE_NOOP("TPage", "Fivora: fit the twelve pentominoes into the board. The same game as the desktop "
                               "program, in the browser."),
    //: A heading of How to play: playing on a touch screen.
    QT_TRANSLATE_NOOP("TPage", "By touch"),
    QT_TRANSLATE_NOOP("TPage", "Tap a piece's button to take the piece, then drag it over the board: it is drawn "
                               "above your finger. Lift your finger to put it down where it fits."),
    QT_TRANSLATE_NOOP("TPage", "Tap the carried piece to turn it; the buttons under the board flip it, undo, redo "
                               "and give a hint."),
    //: In How to play, after what the desktop says of challenges.
    QT_TRANSLATE_NOOP("TPage", "A challenge's code is in the page's address too: share the link and a friend gets "
                               "the same challenge."),
    //: Where the page keeps progress; it fills the %1 of "Progress cannot be saved: %1 cannot be written".
    QT_TRANSLATE_NOOP("TPage", "the browser's storage"),
    QT_TRANSLATE_NOOP("TPage", "Fivora is open in another tab: progress here is not kept"),
    //: A button in the status line that takes the saved game over from another tab.
    QT_TRANSLATE_NOOP("TPage", "Keep progress in this tab"),
};
