// Where two segments of the pitch plane cross: segment AB against segment CD.
#pragma once

struct TInterceptPoint {
  float x = 0;              // crossing point of the two lines, taken along AB
  float y = 0;
  float intercept_AB = 0;   // 0 at A, 1 at B
  float intercept_CD = 0;   // 0 at C, 1 at D
  int intercept = 0;        // 1 when the segments themselves cross, end points included
};

// Parallel or collinear segments, and segments of length 0, give a record of zeros.
TInterceptPoint GetInterceptPoint(float x1, float y1, float x2, float y2, float x3, float y3,
                                  float x4, float y4);
