// What the window keeps between runs: the preferences and its place on the
// screen; and the time spent on the board, counted while the window is active.
#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "ui/ClientArea.h"
#include "ui/Language.h"
#include "ui/Settings.h"
#include "ui/Texts.h"
#include "ui/main.h"

namespace {

std::int64_t SteadyClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

}  // namespace

void TFormPento::LoadSettings()
{
    Clock = SteadyClock;
    clockTicks = new QTimer(this);
    clockTicks->setInterval(1000);
    connect(clockTicks, &QTimer::timeout, this, [this] { TickClock(); });

    settings = OpenSettings();
    if (const auto board = pento::ParseBoardKey(settings->value("board").toString().toStdString());
        board && board->Playable()) {
        Game.ChangeGrid(*board);
        BoardChanged();
    }
    WaysToFinish1->setChecked(settings->value("waysToFinish", false).toBool());
    ShowTimer1->setChecked(settings->value("showTimer", false).toBool());
    LabelTimer->setVisible(ShowTimer1->isChecked());
    ShowLetters1->setChecked(settings->value("showLetters", false).toBool());
    Game.ShowLetters = ShowLetters1->isChecked();
    languageChosen = settings->value("language", QStringLiteral("system")).toString();
    CheckLanguageItem();
    // The window opens in the language kept; every window hears of it.
    ApplyLanguage(languageChosen);

    // The saved place, or the first one; either may not fit the screen the
    // window opens on.
    QRect frame(settings->value("window/x", 428).toInt(), settings->value("window/y", 161).toInt(),
                settings->value("window/width", width()).toInt(), settings->value("window/height", height()).toInt());
    frame.setSize(frame.size().expandedTo(minimumSizeHint()).expandedTo(size()));
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        frame = FitOnScreen(frame, screen->availableGeometry());
    resize(frame.size());
    move(frame.topLeft());
}

void TFormPento::SaveSettings()
{
    if (!settings)
        return;
    settings->setValue("board", QString::fromStdString(pento::BoardKey(Game.Grid)));
    settings->setValue("waysToFinish", WaysToFinish1->isChecked());
    settings->setValue("showTimer", ShowTimer1->isChecked());
    settings->setValue("showLetters", ShowLetters1->isChecked());
    settings->setValue("language", languageChosen);
    settings->setValue("window/x", x());
    settings->setValue("window/y", y());
    settings->setValue("window/width", width());
    settings->setValue("window/height", height());
}

void TFormPento::ShowTimer1Click(QObject*)
{
    LabelTimer->setVisible(ShowTimer1->isChecked());
    TickClock();
    SaveSettings();
}

void TFormPento::ShowLetters1Click(QObject*)
{
    // After the close there are no pieces to letter.
    if (Game.Closed()) {
        ShowLetters1->setChecked(Game.ShowLetters);
        return;
    }
    Game.ShowLetters = ShowLetters1->isChecked();
    // The board looks new but is the same: its notes, pending hint and
    // outline stay.
    pictureVersion = -1;
    MakeIcons();
    Apply(pento::TRepaint::Invalidate);
    carriedLayer->update();
    SaveSettings();
}

void TFormPento::CheckLanguageItem()
{
    for (QAction* a : LanguageItems)
        a->setChecked(a->data().toString() == languageChosen);
}

void TFormPento::LanguageClick(QAction* item)
{
    if (Game.Closed()) {
        CheckLanguageItem();
        return;
    }
    languageChosen = item->data().toString();
    CheckLanguageItem();
    ApplyLanguage(languageChosen);
    // Every window worded anew before the next event, not when the posted
    // change comes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    SaveSettings();
}

void TFormPento::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        RunClock();
    // Everything the window says, in the new language.
    if (event->type() == QEvent::LanguageChange && ToolBar && PieceButton(0) && !Game.Closed())
        WordWindow();
    QMainWindow::changeEvent(event);
}

void TFormPento::TickClock()
{
    if (Game.Closed())
        return;
    const std::int64_t now = Clock();
    if (clockMark >= 0 && Game.PlacedList.Count() > 0)
        Game.ElapsedMs += std::max<std::int64_t>(now - clockMark, 0);
    if (clockMark >= 0)
        clockMark = now;
    LabelTimer->setText(TimeText(Game.ElapsedMs));
}

void TFormPento::RunClock()
{
    TickClock();
    const bool run = !Game.Closed() && isActiveWindow() && Game.PlacedList.Count() > 0 &&
                     Game.PlacedList.Count() < pento::PieceCount;
    if (run && clockMark < 0) {
        clockMark = Clock();
        clockTicks->start();
    } else if (!run && clockMark >= 0) {
        clockMark = -1;
        clockTicks->stop();
    }
}
