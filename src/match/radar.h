// The radar's plan of the pitch in window pixels, worked out afresh for each drawn frame from
// the pitch geometry and the radar option (1 small, 2 large), whatever the camera's zoom.
#pragma once

struct TRadarGeometry {
  double s = 0;     // pixels per pitch unit: 0.1 small, 0.2 large
  int sx = 0;       // half width
  int gy = 0;       // half length
  int bx = 0;       // half width of a penalty box
  int bd = 0;       // depth of a penalty box
  int cx = 0, cy = 0;   // the centre spot; the pitch's left edge stands 20 pixels in

  // The radar point of a pitch point (x across, y along).
  int PointX(float x) const;
  int PointY(float y) const;
};

TRadarGeometry RadarGeometry(int radar);
