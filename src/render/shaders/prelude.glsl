#version 300 es
// Stands before every shader. All of them put out premultiplied colours.
// None marks a value as `flat`: Apple's browsers have to emulate that, which costs more than interpolating a constant.

// A phone's medium precision cannot tell neighbouring pixels apart.
precision highp float;

uniform vec2 resolution;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 toLight;
uniform float pixelAngle;  // the width of a pixel in the world, one unit in front of the eye

// Less than one step of an 8-bit colour, in a pattern too fine to see. Added to a slow gradient, it hides the bands.
float dither(vec2 pixel) {
  return (fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}

// 1 inside the area (left, bottom, right, top), else 0.
float inside(vec4 area, vec2 pixel) {
  vec2 within = step(area.xy, pixel) * step(pixel, area.zw);
  return within.x * within.y;
}
