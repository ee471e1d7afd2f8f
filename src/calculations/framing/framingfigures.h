// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldaccess.h"
#include "calculations/framing/framingpicture.h"
#include "calculations/separators.h"

#include <QString>

#include <array>

namespace calc::framing {

// Every figure of the page as text, by the field that shows it (the page's output
// fields, framingFigureFields), each empty when one of its operands does not read as
// a number or its arithmetic fails; a figure never empties another. The framing
// picture's sizes and its description come from the same figures, and the object's
// place from its fields, read once for both sky pages.
struct FramingOutputs {
    QString &operator[](Field field) { return texts[std::size_t(field)]; }
    const QString &operator[](Field field) const { return texts[std::size_t(field)]; }

    std::array<QString, fieldCount> texts; // empty for every other field
    FramingPicture picture;
};

// The figures from the operands the fields hold once the telescope and sensor blocks
// have run: the focal length and the object's apparent size are then those blocks'
// results in the modes where they compute them. Each operand is read by its meaning
// (in::aperture ...) and parsed once.
FramingOutputs framingFigures(const FieldAccess &fields, const Separators &separators);

namespace detail {
constexpr bool isFramingFigure(const FieldInfo &row) {
    return onFramingPage(row.field) && row.role.kind == RoleRule::Kind::AlwaysOutput;
}
constexpr std::size_t framingFigureCount() {
    std::size_t count = 0;
    for (const FieldInfo &row : fieldTable)
        count += isFramingFigure(row) ? 1 : 0;
    return count;
}
} // namespace detail

// The fields the figures are written to: the page's output fields, in table order.
inline constexpr auto framingFigureFields = [] {
    std::array<Field, detail::framingFigureCount()> fields{};
    std::size_t i = 0;
    for (const FieldInfo &row : fieldTable) {
        if (detail::isFramingFigure(row))
            fields[i++] = row.field;
    }
    return fields;
}();

} // namespace calc::framing
