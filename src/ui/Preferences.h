// What the window keeps between runs in the store: the options of the Play
// menu, its language, the last challenge level and its place on the screen.
#pragma once

#include <map>
#include <string>

#include <QPoint>
#include <QString>

namespace store {
class TKeeper;
}

struct TPreferences {
    bool WaysToFinish = false;
    bool ShowTimer = false;
    bool ShowLetters = false;
    // The Help > Language item chosen: "system", "en", "fr"...
    QString Language = QStringLiteral("system");
    // The level of the last new challenge, offered for the next one.
    int ChallengeLevel = 0;
    // The window's top left corner as placed last, not yet fitted to any
    // screen. Its size is the board's to choose, never kept: a size kept
    // would outlive the board that needed it.
    QPoint Place;

    bool operator==(const TPreferences&) const = default;
};

// The preferences in the store, each under its own key. Nothing is written
// before they were read, and then only what changed, as it changes.
class TKeptPreferences final {
public:
    // Reads them; `first` is the place of a window that kept none. A store
    // that has none yet takes them from the preferences file of earlier
    // versions, once.
    TPreferences Load(store::TKeeper& keeper, const QPoint& first);
    void Save(const TPreferences& preferences);

private:
    store::TKeeper* keeper = nullptr;
    std::map<std::string, std::string> kept;
};
