in vec3 sky;
in vec4 picture;

out vec4 result;

const float kMarginShade = 0.6;

void main() {
  float shade = mix(kMarginShade, 1.0, inside(picture, gl_FragCoord.xy));
  result = vec4(sky * shade + dither(gl_FragCoord.xy), 1.0);
}
