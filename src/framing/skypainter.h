// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"
#include "calculations/separators.h"
#include "framing/skyscene.h"

#include <QRectF>

class QPainter;

// Draws the sky behind the frame, one layer over the other: the stars, the catalogue's
// objects, the object framed, the mosaic's panels and the frame, the eyepiece's field,
// the north and east arrows with the object's name, and a scale bar.
void paintSky(QPainter &painter, const QRectF &target, const SkyScene &scene,
              const calc::framing::FramingSizes &sizes, const calc::Separators &separators);
