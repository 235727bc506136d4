layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 top;
layout(location = 2) in vec4 bottom;
layout(location = 3) in vec4 viewport;

out vec3 sky;
out vec4 picture;

void main() {
  sky = corner.y > 0.0 ? top.rgb : bottom.rgb;
  picture = viewport;
  gl_Position = vec4(corner, 1.0);
}
