// Draws the sides of a box that face the eye, a little too large; the fragment shader carves the rounded box from them.
// The attributes are the fields of SolidPainter::Block. "Local" means along the box's axes, in world units.
layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 axisX;  // w: half of the size
layout(location = 2) in vec4 axisY;
layout(location = 3) in vec4 axisZ;
layout(location = 4) in vec4 centre;
layout(location = 5) in vec4 color;

out vec3 point;
out vec3 localEye;
out vec4 coreAndBevel;
out vec4 paintAndPixel;
out vec3 light;
out vec3 glint;

const float kBevel = 0.24;  // of half the shortest side

void main() {
  mat3 axes = mat3(axisX.xyz, axisY.xyz, axisZ.xyz);
  vec3 halfSize = vec3(axisX.w, axisY.w, axisZ.w);
  float pixel = pixelAngle * (viewProjection * vec4(centre.xyz, 1.0)).w;
  float bevel = kBevel * min(halfSize.x, min(halfSize.y, halfSize.z));

  localEye = (eye - centre.xyz) * axes;
  coreAndBevel = vec4(halfSize - bevel, bevel);
  paintAndPixel = vec4(color.rgb, pixel);
  light = toLight * axes;
  glint = normalize(light + normalize(localEye));

  vec3 towardsEye = step(0.0, localEye) * 2.0 - 1.0;
  point = corner * towardsEye * (halfSize + pixel * 0.5);
  gl_Position = viewProjection * vec4(centre.xyz + axes * point, 1.0);
}
