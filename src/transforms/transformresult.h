#pragma once

#include "transforms/transformerror.h"

#include <optional>

// What running a transform gives back: the new text, or the error that stopped it.
class TransformResult
{
public:
    static TransformResult success(QString text) { return TransformResult(std::move(text), std::nullopt); }
    static TransformResult failure(TransformError error)
    {
        return TransformResult(QString(), std::move(error));
    }

    bool isOk() const { return !m_error.has_value(); }
    // The transformed text; empty when the transform failed.
    const QString &text() const { return m_text; }
    // The failure; only meaningful when isOk() is false.
    const TransformError &error() const
    {
        static const TransformError none{QString()};
        return m_error ? *m_error : none;
    }

private:
    TransformResult(QString text, std::optional<TransformError> error)
        : m_text(std::move(text))
        , m_error(std::move(error))
    { }

    QString m_text;
    std::optional<TransformError> m_error;
};
