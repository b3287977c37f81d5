#pragma once

#include <QString>

// Name, version and identity of a connected AI client, as its "initialize" declared them and the socket
// server found them.
struct MCPClientInfo
{
    QString name = QStringLiteral("unknown");
    QString version;
    // Names the app that started the client (its executable path); empty when it could not be found.
    QString identity;

    // What the allow list stores and the host recognises a client by.
    QString allowKey() const;

    // A client-supplied text made fit to show: control, format (direction, zero-width) and line-separator
    // characters removed, at most maxScalars characters kept (0: no cut), blanks and tabs trimmed.
    static QString sanitizedText(const QString &text, int maxScalars = 60);

    friend bool operator==(const MCPClientInfo &, const MCPClientInfo &) = default;
};
