#pragma once

#include <QPair>
#include <QString>

// One journal question and the user's answer to it.
using QuestionAnswer = QPair<QString, QString>;
