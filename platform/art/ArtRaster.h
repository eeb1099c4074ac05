#pragma once
// Rasterising art into SDL surfaces, at any pixel size: the stage is stretched to the output
// without keeping its aspect, so a picture is drawn wider than tall (or the reverse) and its
// raster must be too, to be drawn 1 : 1. Touches no renderer, so it may run on any thread.
#include <SDL.h>

#include <string>

namespace mk {

// The picture drawn into exactly w x h pixels (its view box, viewW x viewH units as the art
// library measured it, stretched to fill them), or null when the SVG cannot be read. A
// silhouette keeps the alpha and paints everything white, so a colour modulation draws the
// shape in one colour (a glow).
SDL_Surface* rasteriseArt(const std::string& svg, double viewW, double viewH, int w, int h,
                          bool silhouette = false);

// Rows firstRow to firstRow + rows - 1 of that w x h raster, drawn on their own (a w x rows
// surface): the same picture up to rounding at the edges of shapes.
SDL_Surface* rasteriseArtRows(const std::string& svg, double viewW, double viewH, int w, int h, int firstRow, int rows,
                              bool silhouette = false);

// The SVG text asked to draw at w x h pixels with its view box stretched to fill them: the
// root element's size set (after its own, so it wins) and its aspect left free. The text as
// it was when it has no <svg> root.
std::string svgAtPixelSize(const std::string& svg, int w, int h, double viewW, double viewH);

// Every pixel fully opaque: what the surface is drawn over cannot show through it.
bool surfaceIsOpaque(SDL_Surface* s);

}  // namespace mk
