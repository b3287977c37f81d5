#pragma once

#include <QString>
#include <QStringView>

// The one form in which search compares texts: ICU's full case folding (so final sigma, sharp s and the
// like compare equal to their other forms), then canonical composition, so that canonically equivalent
// texts compare equal. The matcher folds both the text and the term with it, and the candidate index
// folds what it indexes with it, so the two can never disagree on what a term is found in.
namespace SearchFold {

QString fold(QStringView text);

} // namespace SearchFold
