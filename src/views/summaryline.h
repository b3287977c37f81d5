#pragma once

#include "model/clipitem.h"

#include <QString>

// The one-line summary of a clip in card footers and row subtitles: a link's host, a picture's size, the
// number of files, "Color", or the text's counts.
QString summaryLine(const ClipItem &clip);
// A link text's host with every "www." taken out; empty when the text forms no address with a host.
QString linkHostText(const QString &text);
