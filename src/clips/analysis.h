#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// What a clip text is: its kind (as the kind's raw value: "text", "link", "color", "code", "email" or
// "phone"), the language name for code, and whether it looks like a secret. Pure functions of their
// arguments, safe on any thread.
struct Analysis
{
    QString kindRaw = QStringLiteral("text");
    QString language;
    bool sensitive = false;

    // Classifies text; runs the secret test only when detectSensitive is set.
    static Analysis analyze(const QString &text, bool detectSensitive);
    // What a captured text is, from its first 50,000 characters; when that sample was cut and did not
    // already look sensitive, the secret test also reads the whole text. Blocking: for worker threads.
    static Analysis analyzeSampled(const QString &text, bool detectSensitive);
    // The same off the calling thread. The future is finished on the main thread: continue it there, never
    // wait on it there.
    static QFuture<Analysis> analyzeAsync(const QString &text, bool detectSensitive);

    friend bool operator==(const Analysis &, const Analysis &) = default;
};

bool detectSecrets(const QString &text);
bool looksLikeLink(const QString &text);
bool looksLikePhone(const QString &text);
bool looksLikeCardNumber(const QString &text);
std::optional<QString> codeLanguage(const QString &text);
