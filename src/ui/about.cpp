// The About box: title, version, credit and rights notice beside the program icon.
#include "ui/about.h"

#include <algorithm>

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/Version.h"

TDlgAbout* DlgAbout = nullptr;

TDlgAbout::TDlgAbout(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(256, 175);

    OKBtn = new QPushButton(this);
    OKBtn->setGeometry(90, 136, 75, 33);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 241, 121);

    auto label = [this] {
        auto* l = new QLabel(this);
        l->setWordWrap(true);
        return l;
    };
    Label1 = label();
    Label2 = label();
    Label3 = label();

    Image1 = new QLabel(this);
    Image1->setGeometry(32, 32, 32, 32);
    Image1->setPixmap(QPixmap(":/fivora.ico"));

    Label4 = label();
    Word();

    OKBtn->setFocus();
    // Centred on the screen, whatever window is active when it opens.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TDlgAbout::~TDlgAbout() = default;

void TDlgAbout::Word()
{
    setWindowTitle(tr("About"));
    OKBtn->setText(tr("OK"));
    Label1->setText(tr("Fivora"));
    Label2->setText(tr("by the Fivora developers"));
    Label3->setText(tr("\u00a9 2026, MIT licence"));
    Label4->setText(tr("v %1").arg(QString::fromLatin1(FivoraVersion)));
    LayOut();
}

// The lines one under the other, each as tall as its wrapped text, right of
// the icon inside the bevel; a line that wraps pushes the next ones down and
// makes the bevel and the box taller.
void TDlgAbout::LayOut()
{
    constexpr int Left = 88, Pitch = 24, Margin = 8;
    const int width = Bevel1->geometry().right() + 1 - Margin - Left;
    int top = 24, next = top;
    for (QLabel* l : {Label1, Label4, Label2, Label3}) {
        top = std::max(top, next);
        l->setGeometry(Left, top, width, l->heightForWidth(width));
        next = l->geometry().bottom() + 1 + Margin;
        top += Pitch;
    }
    const int bottom = std::max(8 + 121, Label3->geometry().bottom() + 1 + 2 * Margin);
    Bevel1->setGeometry(8, 8, 241, bottom - 8);
    OKBtn->move(OKBtn->x(), bottom + 7);
    setFixedSize(256, OKBtn->geometry().bottom() + 1 + 6);
}

void TDlgAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Word();
    QDialog::changeEvent(event);
}

// Only OK and the title bar's close box end the box: Escape does not.
void TDlgAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
