// The window's preferences, read from and written to the preferences file.
#include "ui/Preferences.h"

#include <QSettings>

#include "ui/Settings.h"

TPreferencesFile::TPreferencesFile() = default;
TPreferencesFile::~TPreferencesFile() = default;

TPreferences TPreferencesFile::Load(const QRect& first)
{
    settings = OpenSettings();
    TPreferences kept;
    kept.Board = settings->value("board").toString().toStdString();
    kept.WaysToFinish = settings->value("waysToFinish", false).toBool();
    kept.ShowTimer = settings->value("showTimer", false).toBool();
    kept.ShowLetters = settings->value("showLetters", false).toBool();
    kept.Language = settings->value("language", QStringLiteral("system")).toString();
    kept.Frame = QRect(settings->value("window/x", first.x()).toInt(), settings->value("window/y", first.y()).toInt(),
                       settings->value("window/width", first.width()).toInt(),
                       settings->value("window/height", first.height()).toInt());
    return kept;
}

void TPreferencesFile::Save(const TPreferences& preferences)
{
    if (!settings)
        return;
    settings->setValue("board", QString::fromStdString(preferences.Board));
    settings->setValue("waysToFinish", preferences.WaysToFinish);
    settings->setValue("showTimer", preferences.ShowTimer);
    settings->setValue("showLetters", preferences.ShowLetters);
    settings->setValue("language", preferences.Language);
    settings->setValue("window/x", preferences.Frame.x());
    settings->setValue("window/y", preferences.Frame.y());
    settings->setValue("window/width", preferences.Frame.width());
    settings->setValue("window/height", preferences.Frame.height());
}

int TPreferencesFile::ChallengeLevel() const
{
    return settings ? settings->value("challengeLevel", 0).toInt() : 0;
}

void TPreferencesFile::SetChallengeLevel(int level)
{
    if (settings)
        settings->setValue("challengeLevel", level);
}
