#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a link clip keeps of its page: the title as the page gives it, the site icon as PNG (at most 96
// pixels) and the representative picture as JPEG (at most 720 pixels). A preview with all three absent is
// still a preview: the page answered but offered nothing.
struct LinkPreview
{
    std::optional<QString> title;
    std::optional<QByteArray> icon;
    std::optional<QByteArray> hero;

    friend bool operator==(const LinkPreview &, const LinkPreview &) = default;
};
