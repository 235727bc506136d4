// A rounded box is everything within one bevel of a smaller box, its core.
in vec3 point;
in vec3 localEye;
in vec4 coreAndBevel;
in vec4 paintAndPixel;
in vec3 light;
in vec3 glint;

out vec4 result;

const float kFullShade = -0.75;  // the cosine of the light's angle
const float kFullLight = 0.5;
const vec3 kShadowTint = vec3(0.58, 0.52, 0.62);
const float kShadowDeepening = 0.55;
const float kPaling = 0.26;
const float kGlint = 0.2;
const float kGlintSharpness = 22.0;
const float kRimShade = 0.24;  // sets a block off from its neighbours

// How far the line through `point` along `ray` passes from the core. Each component handles the edges along one axis.
float missDistance(vec3 ray, vec3 core) {
  vec3 moment = cross(point, ray);
  vec3 slant = max(ray.yzx * ray.yzx + ray.zxy * ray.zxy, 1e-10);
  vec3 aside = abs(moment) - core.yzx * abs(ray.zxy) - core.zxy * abs(ray.yzx);

  // Where the line comes nearest to the outermost edge, and how far past that edge's end this is.
  vec3 toEdgeU = core.yzx * sign(moment * ray.zxy) - point.yzx;
  vec3 toEdgeV = -core.zxy * sign(moment * ray.yzx) - point.zxy;
  vec3 perSlant = 1.0 / slant;
  vec3 along = point + ray * (toEdgeU * ray.yzx + toEdgeV * ray.zxy) * perSlant;
  vec3 past = max(abs(along) - core, 0.0);

  vec3 squared = aside * aside * perSlant + past * past * slant;
  bool hits = max(aside.x, max(aside.y, aside.z)) < 0.0;
  return hits ? 0.0 : sqrt(min(squared.x, min(squared.y, squared.z)));
}

// Shadows deepen the colour instead of greying it, and the brightest light pales it.
vec3 shade(vec3 paint, vec3 normal) {
  float lit = dot(normal, light);
  vec3 shadow = paint * mix(vec3(1.0), paint, kShadowDeepening) * kShadowTint;
  vec3 color = mix(shadow, paint, smoothstep(kFullShade, kFullLight, lit));

  float shine = pow(max(dot(normal, glint), 0.0), kGlintSharpness);
  return mix(color, vec3(1.0), max(lit - kFullLight, 0.0) * kPaling + shine * kGlint);
}

void main() {
  vec3 core = coreAndBevel.xyz;
  float bevel = coreAndBevel.w;
  float pixel = paintAndPixel.w;

  float miss = missDistance(normalize(point - localEye), core);
  float cover = miss > 0.0 ? clamp(0.5 + (bevel - miss) / pixel, 0.0, 1.0) : 1.0;
  if (cover <= 0.0) discard;

  vec3 normal = normalize(point - clamp(point, -core, core));
  float rim = min(miss / bevel, 1.0);
  vec3 color = shade(paintAndPixel.rgb, normal) * (1.0 - kRimShade * rim * rim);
  result = vec4(color, 1.0) * cover;
}
