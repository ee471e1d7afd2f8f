// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two sides of the settings file's system calls share (see nativefile.h).
#include "presets/ini/nativefile.h"

namespace presets::native {

File::~File() {
    if (isOpen())
        closeHandle(m_handle);
}

File::File(File &&other) noexcept
    : m_handle(other.m_handle) {
    other.m_handle = -1;
}

File &File::operator=(File &&other) noexcept {
    if (this != &other) {
        if (isOpen())
            closeHandle(m_handle);
        m_handle = other.m_handle;
        other.m_handle = -1;
    }
    return *this;
}

bool File::isOpen() const {
    return m_handle != -1;
}

bool File::writeAllAt(std::int64_t offset, const QByteArray &bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const std::int64_t result =
            writeAt(offset + written, bytes.constData() + written, bytes.size() - written);
        if (result <= 0)
            return false;
        written += qsizetype(result);
    }
    return true;
}

} // namespace presets::native
