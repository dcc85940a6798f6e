// Application-wide message boxes, answerable by tests without a person.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "pento/Types.h"

// Shows a modal box with the given text, caption and MB_* flags and returns
// IDOK or IDCANCEL. OK is the default button.
int MessageBox(const QString& text, const QString& caption, unsigned flags);

// When set, answers every MessageBox instead of showing it.
using TAnswerer = std::function<int(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxAnswerer(TAnswerer answerer);

// Asks for a line of text in a modal box; none when cancelled.
std::optional<QString> InputBox(const QString& caption, const QString& label, const QString& text = {});
// Asks to choose one of the options in a modal box, `current` chosen at
// first; the index chosen, or none when cancelled.
std::optional<int> ChoiceBox(const QString& caption, const QString& label, const QStringList& options, int current);
// When set, answer every InputBox or ChoiceBox instead of showing it.
using TInputAnswerer = std::function<std::optional<QString>(const QString& caption, const QString& label)>;
void SetInputAnswerer(TInputAnswerer answerer);
using TChoiceAnswerer = std::function<std::optional<int>(const QString& caption, const QStringList& options)>;
void SetChoiceAnswerer(TChoiceAnswerer answerer);

// Shows an exception's message the way an unhandled error is reported.
void ShowException(const QString& message);

// Routes the model's out-of-memory report to a message box.
void InstallOutOfMemoryMessage();
