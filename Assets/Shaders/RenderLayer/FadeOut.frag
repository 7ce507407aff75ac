#version 330 core
// Fades the picture out to the layer colour: at time 0 the picture, at 1 the colour. The
// intensity, running from intensityStart to intensityEnd, bends the curve.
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
    float cover = pow(progress, intensity) * modColor.a;
    FragColor = vec4(mix(scene.rgb, modColor.rgb, cover), mix(scene.a, 1.0, cover));
}
