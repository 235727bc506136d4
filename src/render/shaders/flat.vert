// The attributes are the fields of FlatPainter::Quad.
layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 centreAndAxis;
layout(location = 2) in vec4 halfSizeRadiusDepth;
layout(location = 3) in vec4 outlineSoftnessRange;
layout(location = 4) in vec4 atlasArea;
layout(location = 5) in vec4 clipArea;
layout(location = 6) in vec4 color;

out vec2 point;
out vec2 atlasPoint;
out vec3 halfSizeRadius;
out vec3 edge;
out vec4 clip;
out vec4 paint;

void main() {
  vec2 axis = centreAndAxis.zw;
  halfSizeRadius = halfSizeRadiusDepth.xyz;
  edge = outlineSoftnessRange.xyz;
  clip = clipArea;
  paint = vec4(color.rgb * color.a, color.a);

  // A rectangle's edge fades outside it; a field from the atlas brings its own border.
  float border = edge.z > 0.0 ? 0.0 : 1.0 + edge.y / 2.0;
  point = corner.xy * (halfSizeRadius.xy + border);
  atlasPoint = mix(atlasArea.xy, atlasArea.zw, vec2(corner.x, -corner.y) * 0.5 + 0.5);

  vec2 pixel = centreAndAxis.xy + point.x * axis + point.y * vec2(-axis.y, axis.x);
  gl_Position = vec4(pixel / resolution * 2.0 - 1.0, halfSizeRadiusDepth.w, 1.0);
}
