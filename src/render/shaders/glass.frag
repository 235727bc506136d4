in vec2 point;
in vec4 paint;
in float reach;  // of a line, in pixels to either side; 0 for a pane

out vec4 result;

void main() {
  float line = clamp(reach * (1.0 - abs(point.y)), 0.0, 1.0);

  // A pane is clearest in its middle, as if it were thicker at the rim.
  vec2 rim = point * point;
  rim *= rim;
  float pane = 1.3 - 0.5 * (1.0 - rim.x) * (1.0 - rim.y);

  result = paint * (reach > 0.0 ? line : pane);
}
