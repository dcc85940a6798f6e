// The About box: title, version, credit and rights notice beside the program icon.
#include "ui/about.h"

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
    setWindowTitle("About");
    setFixedSize(256, 175);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setGeometry(90, 136, 75, 33);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 241, 121);

    auto label = [this](const QString& caption, int left, int top) {
        auto* l = new QLabel(caption, this);
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    Label1 = label("Fivora", 88, 24);
    Label2 = label("by the Fivora developers", 88, 72);
    Label3 = label(QString::fromUtf8("© 2026, MIT licence"), 88, 96);

    Image1 = new QLabel(this);
    Image1->setGeometry(32, 32, 32, 32);
    Image1->setPixmap(QPixmap(":/fivora.ico"));

    Label4 = label(QString("v ") + FivoraVersion, 88, 48);

    OKBtn->setFocus();
    // Centred on the screen, whatever window is active when it opens.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TDlgAbout::~TDlgAbout() = default;

// Only OK and the title bar's close box end the box: Escape does not.
void TDlgAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
