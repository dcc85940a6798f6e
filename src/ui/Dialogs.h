// Application-wide message boxes, answerable by tests without a person.
#pragma once

#include <functional>

#include <QString>

#include "pento/Types.h"

// Shows a modal box with the given text, caption and MB_* flags and returns
// IDOK or IDCANCEL. OK is the default button.
int MessageBox(const QString& text, const QString& caption, unsigned flags);

// When set, answers every MessageBox instead of showing it.
using TAnswerer = std::function<int(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxAnswerer(TAnswerer answerer);

// Shows an exception's message the way an unhandled error is reported.
void ShowException(const QString& message);

// Routes the model's out-of-memory report to a message box.
void InstallOutOfMemoryMessage();
