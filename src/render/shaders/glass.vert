// A pane of glass or, when it has a width, a line along an edge. The attributes are the fields of GlassPainter::Piece.
layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 centreAndWidth;
layout(location = 2) in vec4 halfLengthAndFade;
layout(location = 3) in vec4 halfBreadthAndRecess;
layout(location = 4) in vec4 bodySphere;
layout(location = 5) in vec4 color;

out vec2 point;
out vec4 paint;
out float reach;

// Glass adds more light than it takes, so colours stay clear on a dark sky and behind other glass.
const float kPaneHiding = 0.85;

// 0 at the near end of the body that this piece belongs to, 1 at its far end.
float depthInBody(vec3 position) {
  float behindCentre = distance(eye, position) - distance(eye, bodySphere.xyz);
  return smoothstep(-1.0, 1.0, behindCentre / bodySphere.w);
}

// The direction on the screen that is square to the line.
vec2 sideways(vec4 clip) {
  vec4 onward = viewProjection * vec4(halfLengthAndFade.xyz, 0.0);
  vec2 direction = (onward.xy * clip.w - clip.xy * onward.w) * resolution;
  return vec2(-direction.y, direction.x) / max(length(direction), 1e-6);
}

void main() {
  vec3 position = centreAndWidth.xyz + corner.x * halfLengthAndFade.xyz + corner.y * halfBreadthAndRecess.xyz;
  float width = centreAndWidth.w;
  float alpha = color.a * (1.0 - halfLengthAndFade.w * depthInBody(position));

  point = corner.xy;
  gl_Position = viewProjection * vec4(position + normalize(position - eye) * halfBreadthAndRecess.w, 1.0);
  if (width > 0.0) {
    // A line thinner than a pixel would flicker, so it gets fainter instead.
    reach = max(width, 1.0) * 0.5 + 0.5;
    paint = vec4(color.rgb, 1.0) * alpha * min(width, 1.0);
    gl_Position.xy += sideways(gl_Position) * corner.y * reach * 2.0 / resolution * gl_Position.w;
  } else {
    reach = 0.0;
    paint = vec4(color.rgb, kPaneHiding) * alpha;
  }
}
