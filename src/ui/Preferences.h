// What the window keeps between runs: its board, the options of the Play
// menu, its language and its place on the screen.
#pragma once

#include <memory>
#include <string>

#include <QRect>
#include <QString>

class QSettings;

struct TPreferences {
    // The board's key, as pento::BoardKey writes it; empty when none was kept.
    std::string Board;
    bool WaysToFinish = false;
    bool ShowTimer = false;
    bool ShowLetters = false;
    // The Help > Language item chosen: "system", "en", "fr"...
    QString Language = QStringLiteral("system");
    // The window's frame, as placed last, not yet fitted to any screen.
    QRect Frame;

    bool operator==(const TPreferences&) const = default;
};

// The preferences file; nothing is written to it before it was read.
class TPreferencesFile final {
public:
    TPreferencesFile();
    ~TPreferencesFile();
    // Opens the file and reads it; `first` is the frame of a window that kept none.
    TPreferences Load(const QRect& first);
    void Save(const TPreferences& preferences);
    // The level of the last new challenge, asked only as the next one is made.
    int ChallengeLevel() const;
    void SetChallengeLevel(int level);

private:
    std::unique_ptr<QSettings> settings;
};
