// The data folder, the preferences file and the window's place.
#include "ui/Settings.h"

#include <algorithm>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace {

QString& ChosenFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

void SetDataFolder(const QString& folder)
{
    ChosenFolder() = folder;
}

QString DataFolder()
{
    // A folder set by SetDataFolder wins over the environment; setting an empty one gives the
    // choice back.
    if (!ChosenFolder().isEmpty())
        return ChosenFolder();
    const QString fromEnvironment = qEnvironmentVariable("FIVORA_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::unique_ptr<QSettings> OpenSettings()
{
    // The same two tests as in DataFolder, so the INI file lies in the data folder just when one
    // was named.
    if (!ChosenFolder().isEmpty() || !qEnvironmentVariableIsEmpty("FIVORA_DATA_DIR"))
        return std::make_unique<QSettings>(QDir(DataFolder()).filePath("fivora.ini"), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Fivora", "Fivora");
}

QRect FitOnScreen(const QRect& frame, const QRect& available)
{
    if (available.isEmpty())
        return frame;
    // Shrinking comes first: it keeps each upper bound below from falling under its lower one,
    // which std::clamp does not allow.
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    // right() is the last column inside, hence the + 1: with columns 0 to 1919, a frame 400 wide
    // at 1800 moves to 1520.
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect PlaceOnScreen(const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? FitOnScreen(frame, screen->availableGeometry()) : frame;
}
