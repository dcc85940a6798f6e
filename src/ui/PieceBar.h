// The toolbar of the twelve piece buttons: their icons, the buttons the game
// holds down or locks, and what a tooltip and a screen reader say of them.
#pragma once

#include <QList>
#include <QPixmap>

#include "pento/Game.h"
#include "ui/ToolButton.h"

class TPieceBar final : public TToolBar {
    Q_OBJECT
public:
    explicit TPieceBar(QWidget* parent);

    // The toolbar component number of piece index's button: the buttons are
    // created from the last piece to the first. The mapping is its own inverse.
    static int ButtonNumber(int index) { return pento::PieceCount - 1 - index; }
    TToolButton* PieceButton(int index) const { return Components(ButtonNumber(index)); }

    // Puts a button a piece on the toolbar, each captioned with its piece's number.
    void MakeButtons(const pento::TPentoGame& game);
    // The buttons' icons: each piece drawn small, with its letter large over
    // it when letters are shown.
    void MakeIcons(const pento::TPentoGame& game);
    // Holds down the buttons the game holds down, and greys the locked pieces' buttons.
    void ShowDown(const pento::TPentoGame& game);
    void ShowLocked(unsigned locked);
    // The buttons' tooltips in the language of the moment.
    void WordTips();
    // What a screen reader reads of each button.
    void WordAccessible(const pento::TPentoGame& game);

    QList<QPixmap> PentoImageList;

signals:
    void ButtonClicked(QObject* button);
    void ButtonMouseMoved(QObject* button);
};
