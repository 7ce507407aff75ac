#version 330 core
// Heats a drawable up: its colour is multiplied by an intensity that runs from
// intensityStart to intensityEnd as time goes from 0 to 1, so it glows towards white.
in vec2 vUV;
in vec4 vColor;

uniform sampler2D ourTexture;
uniform vec4 modColor;
uniform float time;
uniform float intensityStart;
uniform float intensityEnd;

out vec4 FragColor;

void main()
{
    vec4 color = texture(ourTexture, vUV) * modColor * vColor;
    float intensity = mix(intensityStart, intensityEnd, clamp(time, 0.0, 1.0));
    FragColor = vec4(min(color.rgb * max(intensity, 0.0), vec3(1.0)), color.a);
}
