// The window's preferences as text under their keys in the store.
#include "ui/Preferences.h"

#include <QSettings>

#include "store/Keeper.h"
#include "ui/Settings.h"

namespace {

// Writes the seven preferences in the form Flag and Number read back: switches as "1" or "0",
// numbers in decimal. Save compares these texts, and the keys must match those Load looks up.
std::map<std::string, std::string> AsText(const TPreferences& p)
{
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    return {{"waysToFinish", flag(p.WaysToFinish)},
            {"showTimer", flag(p.ShowTimer)},
            {"showLetters", flag(p.ShowLetters)},
            {"language", p.Language.toStdString()},
            {"challengeLevel", std::to_string(p.ChallengeLevel)},
            {"window/x", std::to_string(p.Place.x())},
            {"window/y", std::to_string(p.Place.y())}};
}

// A kept value as its type wants it; the default for text that is none of it.
bool Flag(const std::map<std::string, std::string>& text, const char* key, bool otherwise)
{
    // Only "0" and "1" count as kept: a missing key, or text such as "yes", gives the default.
    const auto it = text.find(key);
    return it == text.end() || (it->second != "0" && it->second != "1") ? otherwise : it->second == "1";
}

int Number(const std::map<std::string, std::string>& text, const char* key, int otherwise)
{
    const auto it = text.find(key);
    if (it == text.end())
        return otherwise;
    bool ok = false;
    // toInt fails on text that is no whole number or does not fit an int, and the default stands
    // then. A negative such as "-40" passes, as a window's coordinate may be.
    const int value = QString::fromStdString(it->second).toInt(&ok);
    return ok ? value : otherwise;
}

// The preferences file of the versions that kept them there.
std::map<std::string, std::string> FromOldFile()
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    std::map<std::string, std::string> text;
    for (const char* key : {"waysToFinish", "showTimer", "showLetters", "language", "challengeLevel", "window/x", "window/y"})
        if (settings->contains(key)) {
            // An INI file gives a bool back as the text "true" or "false", which Flag would turn
            // down, so a bool in either form becomes "1" or "0" here.
            const QVariant value = settings->value(key);
            text[key] = value.typeId() == QMetaType::Bool ? (value.toBool() ? "1" : "0")
                        : value.toString() == QLatin1String("true")  ? "1"
                        : value.toString() == QLatin1String("false") ? "0"
                                                                     : value.toString().toStdString();
        }
    return text;
}

}  // namespace

TPreferences TKeptPreferences::Load(store::TKeeper& from, const QPoint& first)
{
    keeper = &from;
    std::map<std::string, std::string> text = from.Preferences();
    const bool imported = text.empty();
    if (imported)
        text = FromOldFile();
    TPreferences p;
    p.WaysToFinish = Flag(text, "waysToFinish", false);
    p.ShowTimer = Flag(text, "showTimer", false);
    p.ShowLetters = Flag(text, "showLetters", false);
    if (const auto it = text.find("language"); it != text.end())
        p.Language = QString::fromStdString(it->second);
    p.ChallengeLevel = Number(text, "challengeLevel", 0);
    p.Place = QPoint(Number(text, "window/x", first.x()), Number(text, "window/y", first.y()));
    // On a first load kept is still empty, so after an import Save hands all seven keys to the
    // keeper. Otherwise kept takes the values as loaded, defaults included, so a key the store
    // lacks is written only once its value changes.
    if (imported)
        Save(p);
    else
        kept = AsText(p);
    return p;
}

void TKeptPreferences::Save(const TPreferences& preferences)
{
    if (!keeper)
        return;
    for (const auto& [key, value] : AsText(preferences)) {
        std::string& was = kept[key];
        // A key new to kept starts as empty text; the second test has it written even when its
        // value is empty too.
        if (was != value || was.empty()) {
            keeper->SetPreference(key, value);
            was = value;
        }
    }
}
