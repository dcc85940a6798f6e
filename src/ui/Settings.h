// Where Fivora keeps what it keeps: the data folder, the preferences, and a
// window's place on its screen.
#pragma once

#include <memory>

#include <QRect>
#include <QSettings>
#include <QString>

// The folder of the game and the record: the one the command line
// (--data-dir) or FIVORA_DATA_DIR names, else the desktop's usual data folder.
QString DataFolder();
// Chosen on the command line, or by a test.
void SetDataFolder(const QString& folder);

// The preferences: beside the data in a folder that was chosen, else the
// desktop's usual INI file under the user's config folder.
std::unique_ptr<QSettings> OpenSettings();

// A window frame moved onto the available area of its screen, and shrunk
// to it where it is larger.
QRect FitOnScreen(const QRect& frame, const QRect& available);
// A window frame fitted on the screen under its middle, or on the primary
// screen when none is there; as it is without a screen.
QRect PlaceOnScreen(const QRect& frame);
