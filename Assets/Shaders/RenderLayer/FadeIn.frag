#version 330 core
// Fades the picture in from the layer colour: at time 0 the screen is the colour, at 1 the
// picture. The intensity, running from intensityStart to intensityEnd, bends the curve
// (above 1 the colour lets go quickly at first).
in vec2 vUV;

uniform sampler2D ourTexture;
uniform vec4 modColor;
uniform float time;
uniform float intensityStart;
uniform float intensityEnd;

out vec4 FragColor;

void main()
{
    vec4 scene = texture(ourTexture, vUV);
    float progress = clamp(time, 0.0, 1.0);
    float intensity = max(mix(intensityStart, intensityEnd, progress), 0.01);
    float cover = pow(1.0 - progress, intensity) * modColor.a;
    FragColor = vec4(mix(scene.rgb, modColor.rgb, cover), mix(scene.a, 1.0, cover));
}
