// Rectangles, icons and letters are all a distance from an edge: in pixels, and negative inside.
uniform mediump sampler2D atlas;

in vec2 point;
in vec2 atlasPoint;
in vec3 halfSizeRadius;
in vec3 edge;
in vec4 clip;
in vec4 paint;

out vec4 result;

const float kFieldEdge = 128.0 / 255.0;

float roundedRectangle(vec2 halfSize, float radius) {
  vec2 beyond = abs(point) - halfSize + radius;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

void main() {
  float outline = edge.x;
  float softness = edge.y;
  float fieldRange = edge.z;

  float field = (kFieldEdge - textureLod(atlas, atlasPoint, 0.0).r) * fieldRange;
  float away = fieldRange > 0.0 ? field : roundedRectangle(halfSizeRadius.xy, halfSizeRadius.z);
  if (outline > 0.0) away = max(away, -away - outline);

  float cover = clamp(0.5 - away / max(softness, 1.0), 0.0, 1.0);
  float noise = 0.0;
  if (softness > 1.0) {
    cover = cover * cover * (3.0 - 2.0 * cover);
    noise = cover > 0.0 ? dither(gl_FragCoord.yx) : 0.0;
  }
  result = (paint * cover + vec4(vec3(noise), 0.0)) * inside(clip, gl_FragCoord.xy);
}
