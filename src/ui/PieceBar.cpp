// The piece buttons' toolbar, drawn and worded from the game.
#include "ui/PieceBar.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "ui/QtCanvas.h"
#include "ui/Texts.h"

namespace {

constexpr int IconSize = 32;

}  // namespace

TPieceBar::TPieceBar(QWidget* parent) : TToolBar(parent)
{
    setWindowTitle("ToolBar");
    setIconSize(QSize(IconSize, IconSize));
    setGeometry(0, 0, pento::TLayout::MinClientWidth, 42);
    // Solid, so a piece carried up to the toolbar passes under it.
    setAutoFillBackground(true);
}

void TPieceBar::MakeButtons(const pento::TPentoGame& game)
{
    MakeIcons(game);
    // Created from the last piece to the first, each in front of the others,
    // so they read 0..11 from the left while piece 11's button is owned first.
    for (int index = pento::PieceCount - 1; index >= 0; --index) {
        auto* button = new TToolButton(this);
        QList<QAction*> all = actions();
        if (all.isEmpty())
            addWidget(button);
        else
            insertWidget(all.first(), button);
        connect(button, &TToolButton::clicked, this, [this, button] { emit ButtonClicked(button); });
        connect(button, &TToolButton::MouseMoved, this, &TPieceBar::ButtonMouseMoved);
        button->SetCaption(QString::number(game.Pentos[index]->Index));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(PentoImageList[index]));
    }
}

void TPieceBar::MakeIcons(const pento::TPentoGame& game)
{
    PentoImageList.clear();
    for (int index = 0; index < pento::PieceCount; ++index) {
        QImage image(IconSize, IconSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        game.Pentos[index]->DrawAt(canvas, 5, 15, 15);
        if (game.ShowLetters) {
            // Too small for a letter a square: one large letter, ringed so
            // that it reads on any colour.
            QFont font = painter.font();
            font.setPixelSize(24);
            font.setBold(true);
            QPainterPath path;
            path.addText(0, 0, font, QString(QChar::fromLatin1(pento::PieceTable[index].Letter)));
            const QRectF box = path.boundingRect();
            path.translate(IconSize / 2.0 - box.center().x(), IconSize / 2.0 - box.center().y());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(path, QPen(Qt::white, 3));
            painter.fillPath(path, Qt::black);
        }
        painter.end();
        PentoImageList.append(QPixmap::fromImage(image));
        if (TToolButton* b = PieceButton(index))
            b->setIcon(QIcon(PentoImageList[index]));
    }
}

void TPieceBar::ShowDown(const pento::TPentoGame& game)
{
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index))
            b->SetDown(game.ButtonDown[index]);
}

void TPieceBar::ShowLocked(unsigned locked)
{
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index))
            b->SetLocked(locked >> index & 1);
}

void TPieceBar::WordTips()
{
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index))
            b->setToolTip(PieceButtonTip(index));
}

void TPieceBar::WordAccessible(const pento::TPentoGame& game)
{
    for (int index = 0; index < pento::PieceCount; ++index)
        if (TToolButton* b = PieceButton(index)) {
            const QString name = PieceButtonAccessibleName(index, !game.Closed() && game.Pentos[index]->Placed);
            if (b->accessibleName() != name)
                b->setAccessibleName(name);
        }
}
